/*
 * Checks how the face adders turn index lists into faces of a mesh builder, by the returned index,
 * the corners and normals of each face, and the errors raised. AddFace and AddFace2 make one
 * normal for each face they add, while the curved adders refer to normals the caller has added
 * before. The two-sided adders append a front and then a back with reversed corners, and return
 * the index of the back.
 */
#include "MeshFacts.h"
#include "SceneFixture.h"
#include "platform/rm/core/Errors.h"

namespace {

using V = std::vector<int>;

struct FaceAdders : SceneFixture {
    void SetUp() override {
        ASSERT_TRUE(init());
        mb = dx.CreateMeshBuilder();
        // Valid vertex indexes are 0 to 7. The points lie on one line, which is enough because the
        // tests compare indexes, not shapes.
        for (int i = 0; i < 8; ++i) mb->addVertex(static_cast<float>(i), 0.0f, 0.0f);
    }
    std::shared_ptr<rm::MeshBuilder> mb;
};

TEST_F(FaceAdders, AddFaceGivesOneFaceWithOneNewZeroNormal) {
    const vb::Value result = dx.AddFace(mb, {0, 1, 2});
    // The result is a tagged 32-bit integer holding the new face's index, not a count.
    EXPECT_EQ(result, vb::Value(std::int32_t{0}));
    ASSERT_EQ(mb->faceCount(), 1);
    ASSERT_EQ(mb->normalCount(), 1);
    EXPECT_EQ(mb->normal(0), rm::Vector{});
    EXPECT_EQ(cornersOf(*mb, 0), (V{0, 1, 2}));
    EXPECT_EQ(normalsOf(*mb, 0), (V{0, 0, 0}));
    EXPECT_EQ(dx.AddFace(mb, {3, 4, 5}), vb::Value(std::int32_t{1}));
}

TEST_F(FaceAdders, AddFace2AddsTheFrontThenTheReversedBack) {
    EXPECT_EQ(dx.AddFace2(mb, {0, 1, 2}), 1);
    EXPECT_EQ(cornersOf(*mb, 0), (V{0, 1, 2}));
    EXPECT_EQ(cornersOf(*mb, 1), (V{2, 1, 0}));
    EXPECT_EQ(normalsOf(*mb, 0), (V{0, 0, 0}));
    EXPECT_EQ(normalsOf(*mb, 1), (V{1, 1, 1}));
    EXPECT_EQ(mb->normalCount(), 2);
}

TEST_F(FaceAdders, PlainIndexesAddWhatTaggedOnesAdd) {
    dx.AddFace2(mb, {3, 4, 5, 6});
    EXPECT_EQ(dx.AddFace2(mb, V{3, 4, 5, 6}), 3);
    EXPECT_EQ(dx.AddFace(mb, V{7, 6, 5}), 4);
    for (int f : {0, 1}) {
        EXPECT_EQ(cornersOf(*mb, f + 2), cornersOf(*mb, f));
        // Each face brings one normal, so normal and face numbers match: all four corners of face
        // 2 use normal 2.
        EXPECT_EQ(normalsOf(*mb, f + 2), (V(4, f + 2)));
    }
    EXPECT_EQ(normalsOf(*mb, 4), (V{4, 4, 4}));
}

TEST_F(FaceAdders, CurvedAddersUseTheNormalsLaidOutByTheCaller) {
    // Two-sided curved faces need two normals per vertex, 16 for eight vertexes.
    for (int i = 0; i < 16; ++i) mb->addNormal(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(dx.AddCurvedFace(mb, {4, 5, 6}), 0);
    EXPECT_EQ(normalsOf(*mb, 0), (V{4, 5, 6}));
    EXPECT_EQ(dx.AddCurvedFace2(mb, {4, 5, 6}), 2);
    EXPECT_EQ(cornersOf(*mb, 1), (V{4, 5, 6}));
    // The front uses normal 2v for vertex v, the back 2v + 1: vertexes 4, 5, 6 give 8, 10, 12, and
    // reversed 13, 11, 9. The one-sided adder uses normal v itself.
    EXPECT_EQ(normalsOf(*mb, 1), (V{8, 10, 12}));
    EXPECT_EQ(cornersOf(*mb, 2), (V{6, 5, 4}));
    EXPECT_EQ(normalsOf(*mb, 2), (V{13, 11, 9}));
    EXPECT_EQ(mb->normalCount(), 16);  // nothing added
}

TEST_F(FaceAdders, AnArrayAsFirstValueIsTheIndexList) {
    const vb::Value array(vb::Value::Array{std::int16_t{3}, std::int16_t{4}, std::int16_t{5}, std::int16_t{6}});
    dx.AddFace(mb, {array, 7});  // further values are ignored
    dx.AddFace(mb, {3, 4, 5, 6});
    EXPECT_EQ(cornersOf(*mb, 0), cornersOf(*mb, 1));
    EXPECT_EQ(cornersOf(*mb, 0), (V{3, 4, 5, 6}));
    // Entries are converted to 32-bit integers, halves to even.
    dx.AddFace(mb, {2.5, 1.5f});
    EXPECT_EQ(mb->face(2).vertexIndex(0), 2);
    EXPECT_EQ(mb->face(2).vertexIndex(1), 2);
}

TEST_F(FaceAdders, AOneEntryListGivesAOneCornerFace) {
    dx.AddFace(mb, {7});
    // No minimum number of corners is enforced.
    EXPECT_EQ(cornersOf(*mb, 0), (V{7}));
}

TEST_F(FaceAdders, BadListsRaiseTheirErrors) {
    struct Case {
        const char* name;
        std::function<void()> call;
        std::int32_t error;
        int facesLeft;
    };
    const std::vector<vb::Value> none;
    // Lists that cannot be read as indexes fail before a face is made. A missing vertex is noticed
    // only once the face exists, so that face stays; with AddFace2 it is the front, and no back
    // follows.
    const Case cases[] = {
        {"no index", [&] { dx.AddFace(mb, std::span<const vb::Value>(none)); }, vb::err::Subscript, 0},
        {"empty array", [&] { dx.AddFace2(mb, {vb::Value(vb::Value::Array{})}); }, vb::err::Subscript, 0},
        {"text entry", [&] { dx.AddCurvedFace(mb, {1, "x"}); }, vb::err::TypeMismatch, 0},
        {"too large", [&] { dx.AddFace(mb, {1e10}); }, vb::err::Overflow, 0},
        {"no such vertex", [&] { dx.AddFace(mb, {0, 9}); }, rm::err::InvalidArgument, 1},
        {"no builder", [&] { dx.AddFace(nullptr, {0, 1, 2}); }, scene::err::ObjectNotSet, 0},
        {"no plain index", [&] { dx.AddFace2(mb, std::span<const std::int32_t>()); }, vb::err::Subscript, 0},
        {"no such plain vertex", [&] { dx.AddFace2(mb, V{0, 9}); }, rm::err::InvalidArgument, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the faces left by the case before, which would spoil the count; the vertexes go
        // too and are added again.
        mb->empty();
        for (int i = 0; i < 8; ++i) mb->addVertex(0.0f, 0.0f, 0.0f);
        EXPECT_EQ(errorOf(c.call), c.error);
        EXPECT_EQ(mb->faceCount(), c.facesLeft);
    }
}

}  // namespace
