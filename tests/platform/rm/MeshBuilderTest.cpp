// Mesh builders and faces: numbering, attributes, append, clone, empty,
// translate, normals with a crease angle, detached faces.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

#include "Near.h"
#include "Stage.h"
#include "platform/rm/core/PreparedMesh.h"

namespace {

using rmtest::expectNear;

// The two-sided face adder of the scene support: a face in the given order and
// its twin in reverse order, each with its own new zero normal.
int addFace2(rm::MeshBuilder& mb, std::initializer_list<int> corners) {
    // An initializer_list has no rbegin member, so the corners are copied to a vector that can be
    // walked backwards for the twin.
    const std::vector<int> v(corners);
    rm::Face front = mb.createFace();
    // All corners of one side share one normal index and the other side gets its own. When normals
    // are generated over shared normals, this is what keeps the two sides apart although they use
    // the same vertices.
    const int n1 = mb.addNormal(0, 0, 0);
    for (int i : v) front.addVertexAndNormalIndexed(i, n1);
    rm::Face back = mb.createFace();
    const int n2 = mb.addNormal(0, 0, 0);
    for (auto it = v.rbegin(); it != v.rend(); ++it) back.addVertexAndNormalIndexed(*it, n2);
    // The index returned is that of the back face; the front face is the one before it.
    return mb.faceCount() - 1;
}

// Callers build faces from the numbers returned here, so numbers must run on from 0 without gaps
// or merging. Equal positions keep separate entries, which lets vertex 1 be moved later without
// vertex 0. A new vertex starts with texture coordinates (0, 0), and with three vertices index 3
// is the first one refused.
TEST(MeshBuilder, VerticesAndNormalsAreNumberedInTheOrderAdded) {
    auto mb = rm::MeshBuilder::create();
    EXPECT_EQ(mb->addVertex(1, 2, 3), 0);
    EXPECT_EQ(mb->addVertex(1, 2, 3), 1) << "equal vertices are not welded";
    EXPECT_EQ(mb->addVertex(4, 5, 6), 2);
    EXPECT_EQ(mb->addNormal(0, 0, 0), 0);
    EXPECT_EQ(mb->addNormal(0, 0, 0), 1);
    EXPECT_EQ(mb->vertexCount(), 3);
    EXPECT_EQ(mb->normalCount(), 2);
    EXPECT_EQ(mb->vertex(2), (rm::Vector{4, 5, 6}));
    EXPECT_EQ(mb->textureCoordinates(1), (rm::TextureCoordinates{0, 0}));
    mb->setVertex(1, 7, 8, 9);
    EXPECT_EQ(mb->vertex(1), (rm::Vector{7, 8, 9}));
    EXPECT_THROW(mb->vertex(3), vb::RuntimeError);
    EXPECT_THROW(mb->setVertex(-1, 0, 0, 0), vb::RuntimeError);
    EXPECT_THROW(mb->setTextureCoordinates(3, 0, 0), vb::RuntimeError);
}

TEST(MeshBuilder, NewFacesAreWhiteOpaqueAndPlain) {
    auto mb = rm::MeshBuilder::create();
    rm::Face f = mb->createFace();
    EXPECT_EQ(f.index(), 0u);
    EXPECT_EQ(f.color(), (rm::ColorRGBA{1, 1, 1, 1}));
    EXPECT_EQ(f.packedColor(), 0xFFFFFFFFu);
    EXPECT_EQ(f.texture(), nullptr);
    EXPECT_EQ(f.material(), nullptr);
    EXPECT_EQ(f.vertexCount(), 0);
}

TEST(MeshBuilder, FaceCornersRefuseIndexesTheBuilderDoesNotHold) {
    auto mb = rm::MeshBuilder::create();
    mb->addVertex(0, 0, 0);
    mb->addNormal(0, 0, 0);
    rm::Face f = mb->createFace();
    f.addVertexAndNormalIndexed(0, 0);
    // The exception is caught by hand because EXPECT_THROW checks only its type, and here the
    // error number matters as well. FAIL is reached only when the call does not throw.
    try {
        f.addVertexAndNormalIndexed(1, 0);
        FAIL();
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), rm::err::InvalidArgument);
    }
    EXPECT_THROW(f.addVertexAndNormalIndexed(0, 1), vb::RuntimeError);
    // A refused corner leaves nothing behind: after two failed calls the face still has just its
    // first corner.
    EXPECT_EQ(f.vertexCount(), 1);
    EXPECT_THROW(mb->face(1), vb::RuntimeError);
    // By index, without a handle, the same checks.
    const int g = mb->addEmptyFace(3);
    EXPECT_EQ(g, 1);
    mb->addCorner(g, 0, 0);
    // The builder holds one vertex, one normal and faces 0 and 1. The four cases pass in turn a
    // vertex past the end, a normal past the end, a negative vertex and a face past the end.
    for (auto [face, vertex, normal] : {std::tuple{g, 1, 0}, {g, 0, 1}, {g, -1, 0}, {2, 0, 0}})
        EXPECT_THROW(mb->addCorner(face, vertex, normal), vb::RuntimeError);
    EXPECT_EQ(mb->face(g).vertexCount(), 1);
    EXPECT_EQ(f.vertexCount(), 1);
}

// A face's corners are a run in one list shared by all faces, given by a first corner and a count.
// Adding to a after b has begun therefore cannot simply extend the end of the list as if it
// belonged to a; both faces must still read back their own corners in the order added.
TEST(MeshBuilder, CornersOfAnEarlierFaceCanStillBeAdded) {
    auto mb = rm::MeshBuilder::create();
    for (int i = 0; i < 4; ++i) mb->addVertex(float(i), 0, 0);
    mb->addNormal(0, 0, 0);
    rm::Face a = mb->createFace();
    a.addVertexAndNormalIndexed(0, 0);
    rm::Face b = mb->createFace();
    b.addVertexAndNormalIndexed(3, 0);
    a.addVertexAndNormalIndexed(1, 0);
    b.addVertexAndNormalIndexed(2, 0);
    EXPECT_EQ(a.vertexCount(), 2);
    EXPECT_EQ(a.vertexIndex(0), 0);
    EXPECT_EQ(a.vertexIndex(1), 1);
    EXPECT_EQ(b.vertexIndex(0), 3);
    EXPECT_EQ(b.vertexIndex(1), 2);
}

TEST(MeshBuilder, ColourTextureAndMaterialForEveryFace) {
    rm::Root root;
    auto mb = root.createMeshBuilder();
    mb->createFace();
    mb->createFace();
    mb->setColorRGB(1, 0, 0);
    EXPECT_EQ(mb->face(1).packedColor(), 0xFFFF0000u);
    // Packed colours hold alpha, red, green and blue from the highest byte down. Alpha 0.6 is 0.6
    // * 255 = 153, or 99 hex, hence 0x990000FF.
    mb->setColor(rm::packColor(0, 0, 1, 0.6f));
    EXPECT_EQ(mb->face(0).packedColor(), 0x990000FFu);
    auto tex = root.createTexture(1, 1, {0xFF00FF00u});
    auto mat = root.createMaterial(50);
    mb->setTexture(tex);
    mb->setMaterial(mat);
    EXPECT_EQ(mb->face(0).texture(), tex);
    EXPECT_EQ(mb->face(1).material(), mat);
    EXPECT_EQ(mat->power(), 50.0f);
    // Setting a colour on the builder writes it to the faces that exist at that time, so one face
    // can still be changed afterwards without touching the others, and a face made later does not
    // inherit it.
    mb->face(1).setColorRGB(0, 1, 0);
    EXPECT_EQ(mb->face(1).packedColor(), 0xFF00FF00u);
    EXPECT_EQ(mb->face(0).packedColor(), 0x990000FFu);
    mb->createFace();
    EXPECT_EQ(mb->face(2).packedColor(), 0xFFFFFFFFu) << "a face added later is white";
    EXPECT_EQ(mb->face(2).texture(), nullptr);
}

TEST(MeshBuilder, TranslateMovesEveryVertexAndGetVertexSeesIt) {
    auto mb = rm::MeshBuilder::create();
    mb->addVertex(1, 2, 3);
    mb->addVertex(-1, 0, 0);
    mb->translate(10, 20, 30);
    EXPECT_EQ(mb->vertex(0), (rm::Vector{11, 22, 33}));
    EXPECT_EQ(mb->vertex(1), (rm::Vector{9, 20, 30}));
}

TEST(MeshBuilder, AddMeshBuilderAppendsEverythingAndLeavesTheSourceUnchanged) {
    rm::Root root;
    auto tex = root.createTexture(1, 1, {0xFF112233u});
    auto mat = root.createMaterial(5);
    // The group starts with one vertex, one normal and one face, so every index of the appended
    // part has to shift by one. With an empty group, a missing shift would go unnoticed.
    auto group = root.createMeshBuilder();
    group->addVertex(9, 9, 9);
    group->addNormal(0, 1, 0);
    rm::Face g = group->createFace();
    g.addVertexAndNormalIndexed(0, 0);

    auto part = root.createMeshBuilder();
    for (int i = 0; i < 3; ++i) {
        part->addVertex(float(i), 0, 0);
        part->setTextureCoordinates(i, 0.5f * i, 1.0f - i);
    }
    part->addNormal(0, 0, -1);
    part->addNormal(0, 0, 1);
    rm::Face a = part->createFace();
    for (int i = 0; i < 3; ++i) a.addVertexAndNormalIndexed(i, 0);
    a.setColor(rm::packColor(1, 0, 0, 0.5f));
    a.setTexture(tex);
    rm::Face b = part->createFace();
    for (int i = 2; i >= 0; --i) b.addVertexAndNormalIndexed(i, 1);
    b.setMaterial(mat);
    // A copy of the data, not a reference: comparing the part with itself later would prove
    // nothing.
    const rm::MeshData before = part->data();

    group->addMeshBuilder(*part, 0);
    EXPECT_EQ(group->vertexCount(), 4);
    EXPECT_EQ(group->normalCount(), 3);
    EXPECT_EQ(group->faceCount(), 3);
    EXPECT_EQ(group->vertex(3), (rm::Vector{2, 0, 0}));
    // Vertex 2 of the group is vertex 1 of the part, whose coordinates were set to (0.5 * 1, 1 -
    // 1). They have to travel with their vertex.
    EXPECT_EQ(group->textureCoordinates(2), (rm::TextureCoordinates{0.5f, 0.0f}));
    rm::Face ga = group->face(1), gb = group->face(2);
    EXPECT_EQ(ga.vertexIndex(0), 1);
    EXPECT_EQ(ga.normalIndex(0), 1);
    // Face b runs backwards from part vertex 2 and uses part normal 1, which become vertex 3 and
    // normal 2 in the group.
    EXPECT_EQ(gb.vertexIndex(0), 3);
    EXPECT_EQ(gb.normalIndex(2), 2);
    EXPECT_EQ(ga.packedColor(), rm::packColor(1, 0, 0, 0.5f));
    EXPECT_EQ(ga.texture(), tex);
    EXPECT_EQ(gb.material(), mat);
    EXPECT_EQ(gb.texture(), nullptr);
    expectNear(group->normal(2), {0, 0, 1});

    // The source is unchanged, and later changes of it do not reach the copy.
    EXPECT_EQ(part->vertexCount(), static_cast<int>(before.vertices.size()));
    EXPECT_EQ(part->faceCount(), 2);
    // The source is changed after the append to show that the group holds values of its own and
    // does not refer back to the part.
    part->translate(100, 0, 0);
    part->setColorRGB(0, 1, 0);
    EXPECT_EQ(group->vertex(3), (rm::Vector{2, 0, 0}));
    EXPECT_EQ(group->face(1).packedColor(), rm::packColor(1, 0, 0, 0.5f));

    // Appending a builder to itself doubles it.
    part->addMeshBuilder(*part);
    EXPECT_EQ(part->vertexCount(), 6);
    EXPECT_EQ(part->faceCount(), 4);
    EXPECT_EQ(part->face(3).vertexIndex(0), 5);
}

// Taking a finished piece gives what copying it gives, into an empty builder
// (which takes over the piece's lists) and into one that holds faces already.
TEST(MeshBuilder, TakeMeshBuilderGivesWhatAddingGivesAndEmptiesTheSource) {
    rm::Root root;
    auto tex = root.createTexture(1, 1, {0xFF112233u});
    // Each call builds the same piece afresh, because taking it uses it up. Its vertices all
    // differ and its two faces differ in texture and colour, so a mixed-up order or a lost
    // attribute shows in the comparison.
    const auto makePart = [&] {
        auto part = root.createMeshBuilder();
        for (int i = 0; i < 4; ++i) {
            part->addVertex(float(i), float(i * i), 1);
            part->setTextureCoordinates(i, 0.25f * i, 0.5f);
        }
        addFace2(*part, {0, 1, 2, 3});
        part->face(0).setTexture(tex);
        part->face(1).setColor(rm::packColor(0, 1, 0, 0.5f));
        part->generateNormals(0, 0);
        return part;
    };
    for (const bool destinationHoldsAFace : {false, true}) {
        SCOPED_TRACE(destinationHoldsAFace ? "into a builder with a face" : "into an empty builder");
        const auto makeDestination = [&] {
            auto mb = root.createMeshBuilder();
            if (destinationHoldsAFace) {
                // Three vertices already present mean the piece's indexes must shift by three, so
                // this destination cannot just take over the piece's lists as an empty one can.
                for (int i = 0; i < 3; ++i) mb->addVertex(9, float(i), 9);
                addFace2(*mb, {0, 1, 2});
            }
            return mb;
        };
        auto copied = makeDestination(), taken = makeDestination();
        auto part = makePart();
        // The copy has to come first: it leaves the part as it was, while taking empties it.
        copied->addMeshBuilder(*part);
        taken->takeMeshBuilder(*part);

        EXPECT_EQ(part->vertexCount(), 0);
        EXPECT_EQ(part->normalCount(), 0);
        EXPECT_EQ(part->faceCount(), 0);
        // The fatal form of the check is needed here and for the corner counts, since the loops
        // below index both builders by the counts of the copied one.
        ASSERT_EQ(taken->faceCount(), copied->faceCount());
        EXPECT_EQ(taken->data().vertices, copied->data().vertices);
        EXPECT_EQ(taken->data().normals, copied->data().normals);
        EXPECT_EQ(taken->data().textureCoordinates, copied->data().textureCoordinates);
        for (int f = 0; f < copied->faceCount(); ++f) {
            rm::Face t = taken->face(f), c = copied->face(f);
            ASSERT_EQ(t.vertexCount(), c.vertexCount());
            for (int k = 0; k < c.vertexCount(); ++k) {
                EXPECT_EQ(t.vertexIndex(k), c.vertexIndex(k));
                EXPECT_EQ(t.normalIndex(k), c.normalIndex(k));
            }
            EXPECT_EQ(t.packedColor(), c.packedColor());
            EXPECT_EQ(t.texture(), c.texture());
        }
        // The emptied source builds on from nothing and leaves the taken faces alone.
        EXPECT_EQ(part->addVertex(5, 5, 5), 0);
        EXPECT_EQ(taken->data().vertices, copied->data().vertices);
    }
}

TEST(MeshBuilder, CloneIsAnIndependentCopy) {
    auto mb = rm::MeshBuilder::create();
    mb->addVertex(1, 1, 1);
    mb->addNormal(0, 0, 0);
    mb->createFace().addVertexAndNormalIndexed(0, 0);
    auto copy = mb->clone();
    // The original is changed after cloning, in a vertex and in a face colour, so that a copy
    // sharing either list would show it.
    mb->setVertex(0, 5, 5, 5);
    mb->setColorRGB(0, 0, 0);
    EXPECT_EQ(copy->vertex(0), (rm::Vector{1, 1, 1}));
    EXPECT_EQ(copy->face(0).packedColor(), 0xFFFFFFFFu);
    EXPECT_EQ(copy->faceCount(), 1);
}

TEST(MeshBuilder, EmptyLeavesNothing) {
    auto mb = rm::MeshBuilder::create();
    mb->addVertex(1, 1, 1);
    mb->addNormal(0, 0, 0);
    rm::Face f = mb->createFace();
    // Handle f outlives its face. Using it must throw instead of reading a face that is no longer
    // there, so code that keeps handles has to create its faces again after emptying.
    mb->empty();
    EXPECT_EQ(mb->vertexCount(), 0);
    EXPECT_EQ(mb->normalCount(), 0);
    EXPECT_EQ(mb->faceCount(), 0);
    EXPECT_THROW(f.color(), vb::RuntimeError) << "the handle's face is gone";
    EXPECT_EQ(mb->addVertex(2, 2, 2), 0) << "numbering starts again";
}

TEST(MeshBuilder, GenerateNormalsKeepsTwinsOppositeAndNeverZero) {
    // A two-sided square: the twins share every vertex.
    auto mb = rm::MeshBuilder::create();
    mb->addVertex(-1, 1, 0);
    mb->addVertex(1, 1, 0);
    mb->addVertex(1, -1, 0);
    mb->addVertex(-1, -1, 0);
    addFace2(*mb, {0, 1, 2, 3});
    // The twins' normals are pi apart, about 3.14, so even a crease of 3.0 must not join them.
    // Were they averaged at a common vertex, opposite normals would cancel to zero and the face
    // would have no direction to be lit by. With flags 0 it is the separate normal of each twin
    // that keeps them apart.
    for (auto [crease, flags] : {std::pair{0.0f, 0u}, {0.0f, 3u}, {3.0f, 3u}, {0.5f, 2u}}) {
        mb->generateNormals(crease, flags);
        for (int c = 0; c < 4; ++c) {
            // The front runs 0, 1, 2, 3, clockwise when seen from -z, and so faces -z; its twin,
            // in reverse order, faces +z.
            expectNear(mb->face(0).normal(c), {0, 0, -1});
            expectNear(mb->face(1).normal(c), {0, 0, 1});
        }
    }
}

TEST(MeshBuilder, GeneratedNormalsOfEqualValueAreStoredOnce) {
    // A two-sided box: its 48 corners look in six directions only.
    auto mb = rm::MeshBuilder::create();
    for (float y : {1.0f, -1.0f})
        for (auto [x, z] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
            mb->addVertex(x, y, z);
    // Six faces with two sides of four corners make the 48 corners. addFace2 adds twelve normals,
    // one for each side, and generating must bring them down to the six distinct directions.
    for (auto face : {std::initializer_list<int>{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3},
                      {3, 7, 4, 0}})
        addFace2(*mb, face);
    mb->generateNormals(0, 0);
    EXPECT_EQ(mb->normalCount(), 6);
    for (int f = 0; f < mb->faceCount(); ++f)
        for (int c = 0; c < 4; ++c) {
            expectNear(mb->face(f).normal(c), mb->face(f).geometricNormal(), 1e-6f);
            EXPECT_EQ(mb->face(f).normalIndex(c), mb->face(f).normalIndex(0));
        }
    // Faces 0 and 2 are the front sides of the first two lists, as every list adds two faces. Both
    // run round the box the same way, so both face -y: the inside of the top and the outside of
    // the bottom.
    EXPECT_EQ(mb->face(0).normalIndex(0), mb->face(2).normalIndex(0)) << "top and bottom, drawn alike, look alike";
}

TEST(MeshBuilder, GenerateNormalsSmoothsWithinTheCreaseAngleOrOverSharedNormals) {
    // Two faces meeting at the edge x = 0 with an angle of 30 degrees between
    // their normals, laid over one shared normal or each over its own.
    const float a = std::numbers::pi_v<float> / 12;  // each tilted by 15 degrees
    // Builds two rectangles that share vertices 0 and 1, their outer edges turned back by 15
    // degrees each. The tilts mirror each other, so the mean of the two face normals is exactly
    // (0, 0, -1).
    auto build = [&](bool shared) {
        auto mb = rm::MeshBuilder::create();
        mb->addVertex(0, 1, 0);    // 0 shared
        mb->addVertex(0, -1, 0);   // 1 shared
        mb->addVertex(-std::cos(a), -1, -std::sin(a));  // 2
        mb->addVertex(-std::cos(a), 1, -std::sin(a));   // 3
        mb->addVertex(std::cos(a), 1, -std::sin(a));    // 4
        mb->addVertex(std::cos(a), -1, -std::sin(a));   // 5
        const int n = mb->addNormal(0, 0, 0);
        rm::Face left = mb->createFace();
        for (int i : {3, 0, 1, 2}) left.addVertexAndNormalIndexed(i, n);
        // This index is all that differs between the two forms; the positions and corners are the
        // same. That separates smoothing by angle from smoothing by shared normal.
        const int m = shared ? n : mb->addNormal(0, 0, 0);
        rm::Face right = mb->createFace();
        for (int i : {0, 4, 5, 1}) right.addVertexAndNormalIndexed(i, m);
        return mb;
    };
    struct Case {
        float crease;
        std::uint32_t flags;
        bool sharedNormal;
        bool smooth;
    };
    // The angle between the faces is 30 degrees, about 0.52 radians, so a crease of 0.4 keeps the
    // edge sharp and 0.6 smooths it. With flags 3 a shared normal does not help: the first two
    // cases stay flat. With flags 0 the crease does not count: 0.0 still smooths a shared normal,
    // and 3.0 does not smooth separate ones.
    const Case cases[] = {
        {0.0f, 3, true, false}, {0.4f, 3, true, false}, {0.6f, 3, false, true},  // the crease angle decides
        {0.0f, 0, true, true},  {3.0f, 0, false, false},                         // the shared normal decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "crease " << c.crease << " flags " << c.flags << " shared "
                                        << c.sharedNormal);
        auto mb = build(c.sharedNormal);
        mb->generateNormals(c.crease, c.flags);
        const rm::Vector atShared = mb->face(0).normal(1);  // vertex 0 in the left face
        const rm::Vector atOuter = mb->face(0).normal(0);   // vertex 3
        if (c.smooth) {
            expectNear(atShared, {0, 0, -1});
            // Vertex 0 is the second corner of the left face and the first of the right, so these
            // two indexes belong to the same point. Smoothing must give them one normal entry, not
            // two equal ones.
            EXPECT_EQ(mb->face(0).normalIndex(1), mb->face(1).normalIndex(0)) << "one normal shared";
        } else {
            // In the flat case the normal at the common edge is the same as at the outer edge,
            // where no other face meets the left one.
            expectNear(atShared, atOuter);
            EXPECT_NE(mb->face(0).normalIndex(1), mb->face(1).normalIndex(0));
        }
        // Even when the whole left face was laid over the shared normal, its outer corner stays
        // flat: smoothing works vertex by vertex, and only one face touches vertex 3.
        expectNear(mb->face(0).normal(0), mb->face(0).geometricNormal(), 1e-5f);
        // Generating again keeps the same shading.
        mb->generateNormals(c.crease, c.flags);
        expectNear(mb->face(0).normal(1), atShared);
    }
}

TEST(MeshBuilder, GeometricNormalOfAClockwiseFaceFacesTheViewer) {
    auto mb = rm::MeshBuilder::create();
    rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, 0xFFFFFFFFu);  // seen from the origin, looking along +z
    expectNear(mb->face(0).geometricNormal(), {0, 0, -1});
}

TEST(MeshBuilder, AddFrameBringsInTheVisualsTransformed) {
    auto top = rm::Frame::create();
    auto turned = rm::Frame::create(top);
    auto mb = rm::MeshBuilder::create();
    mb->addVertex(1, 0, 0);
    mb->addNormal(1, 0, 0);
    mb->createFace().addVertexAndNormalIndexed(0, 0);
    // The visual has to be a clone, because mb is emptied below and then used as the destination.
    // Hanging mb itself in the frame would leave the frame with nothing to add.
    turned->addVisual(mb->clone());
    turned->addRotation(rm::Combine::Replace, {0, 1, 0}, std::numbers::pi_v<float> / 2);
    mb->empty();
    // The call is made on the top frame, which has no visual of its own, so the face can arrive
    // only by way of the child. The child's quarter turn about +y takes the vertex (1, 0, 0) to
    // (0, 0, -1), and the normal turns with it.
    mb->addFrame(*top);
    ASSERT_EQ(mb->vertexCount(), 1);
    expectNear(mb->vertex(0), {0, 0, -1});
    expectNear(mb->normal(0), {0, 0, -1});
    EXPECT_EQ(mb->faceCount(), 1);
}

TEST(MeshBuilder, AddFaceCopiesAFaceOfAnotherBuilder) {
    rm::Root root;
    rm::Face loose = root.createFace();
    loose.addVertex({1, 2, 3});
    loose.addVertex({4, 5, 6});
    loose.addVertex({7, 8, 9});
    loose.setColorRGB(0, 1, 0);
    auto mb = root.createMeshBuilder();
    // The vertex already present makes the copied face's corners land at 1, 2 and 3, so its corner
    // 2 reads back correctly only if the indexes were shifted.
    mb->addVertex(0, 0, 0);
    mb->addFace(loose);
    EXPECT_EQ(mb->vertexCount(), 4);
    EXPECT_EQ(mb->faceCount(), 1);
    EXPECT_EQ(mb->face(0).vertex(2), (rm::Vector{7, 8, 9}));
    EXPECT_EQ(mb->face(0).packedColor(), 0xFF00FF00u);
}

TEST(PreparedMesh, ConvexFacesFanFromCornerZeroAndConcaveOnesAreEarClipped) {
    std::vector<std::uint32_t> out;
    // A convex pentagon, clockwise seen from -z (normal -z).
    std::vector<rm::Vector> pentagon = {{0, 2, 0}, {2, 1, 0}, {1, -2, 0}, {-1, -2, 0}, {-2, 1, 0}};
    rm::triangulatePolygon(pentagon, rm::polygonNormal(pentagon), out);
    // Five corners give 5 - 2 = 3 triangles, all starting at corner 0. The exact order is checked,
    // so any other split of a convex face fails here.
    EXPECT_EQ(out, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
    // An L shape, concave at corner 2: every triangle keeps the face's turning and the area adds up.
    std::vector<rm::Vector> ell = {{0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}};
    const rm::Vector n = rm::polygonNormal(ell);
    EXPECT_LT(n.z, 0.0f);
    // The list still holds the nine indexes of the pentagon, which would spoil both the count and
    // the area.
    out.clear();
    rm::triangulatePolygon(ell, n, out);
    // Six corners give four triangles, or twelve indexes. The check is fatal because the loop
    // below reads the indexes in threes.
    ASSERT_EQ(out.size(), 12u);
    float area = 0;
    for (std::size_t t = 0; t < out.size(); t += 3) {
        // A negative z means the triangle turns the same way as the face. A plain fan would fail
        // on triangle 0, 2, 3, whose cross product has z = +1 because it lies across the notch.
        const rm::Vector c = rm::cross(ell[out[t + 1]] - ell[out[t]], ell[out[t + 2]] - ell[out[t]]);
        EXPECT_LT(c.z, 0.0f) << "triangle " << t / 3;
        area += -c.z / 2;
    }
    // The shape is a 2 by 2 square less a 1 by 1 notch, so its area is 3. Together with the
    // turning of each triangle, this shows that the triangles neither overlap nor leave a gap.
    EXPECT_NEAR(area, 3.0f, 1e-5f);
}

}  // namespace
