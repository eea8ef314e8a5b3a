/*
 * Checks the solids built into a mesh builder: cylinder, cube, prism, sphere, rotated profile and
 * column between outlines. The tests pin the vertex order, since the corner lists depend on it,
 * and the face counts, which show whether a cap is present. Two table tests run over several
 * shapes and look for faces turned inside out and for faces shaded smoothly. Cylinder and Rotator
 * empty the builder themselves, while Prism and Sphere refuse one that has vertexes, so the tests
 * call empty before building those again.
 */
#include <cmath>

#include "MeshFacts.h"
#include "SceneFixture.h"

namespace {

using V = std::vector<int>;

const std::string NotEmptyMessage = "このプロシージャはメッシュビルダが頂点を持たない空の状態で実行してください。";

vb::Value numbers(std::initializer_list<double> values) {
    vb::Value::Array array;
    for (double v : values) array.emplace_back(static_cast<float>(v));
    return vb::Value(std::move(array));
}

struct Primitives : SceneFixture {
    void SetUp() override {
        ASSERT_TRUE(init());
        mb = dx.CreateMeshBuilder();
    }
    std::shared_ptr<rm::MeshBuilder> mb;
};

TEST_F(Primitives, CylinderRingsSidesAndCaps) {
    mb->addVertex(9.0f, 9.0f, 9.0f);  // emptied first
    dx.Cylinder(mb, 4, 1.0f, 1.0f, 2.0f);
    ASSERT_EQ(mb->vertexCount(), 8);
    EXPECT_EQ(mb->vertex(0), (rm::Vector{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(mb->vertex(1), (rm::Vector{1.0f, -1.0f, 0.0f}));
    ASSERT_EQ(mb->faceCount(), 6);
    // Vertexes come in pairs, even ones on top and odd ones below, so a side joins two
    // neighbouring pairs.
    EXPECT_EQ(cornersOf(*mb, 0), (V{1, 0, 2, 3}));
    EXPECT_EQ(cornersOf(*mb, 4), (V{6, 4, 2, 0}));
    EXPECT_EQ(cornersOf(*mb, 5), (V{1, 3, 5, 7}));
}

TEST_F(Primitives, CylinderRadiusCases) {
    dx.Cylinder(mb, 6, 0.0f, 1.0f, 2.0f);  // a cone tip without a top cap
    EXPECT_FLOAT_EQ(mb->vertex(0).x, 0.00001f);
    EXPECT_EQ(mb->faceCount(), 7);
    dx.Cylinder(mb, 6, -1.0f, 1.0f, 2.0f);  // a negative radius leaves its end open
    // The radius is used without its sign; the sign only drops the cap, which again leaves 6 + 1
    // faces.
    EXPECT_FLOAT_EQ(mb->vertex(0).x, 1.0f);
    EXPECT_EQ(mb->faceCount(), 7);
    // With both radii zero there is no solid, and the builder is left empty rather than holding
    // the last cylinder.
    dx.Cylinder(mb, 6, 0.0f, 0.0f, 2.0f);
    EXPECT_EQ(mb->vertexCount(), 0);
    EXPECT_EQ(mb->normalCount(), 0);
}

TEST_F(Primitives, CubeReplacesZeroExtentsInTheCallersVariables) {
    float b = 0.0f, c = 2.0f;
    // The second and third extents are passed by reference: b is 0 and takes the first extent, 1,
    // while c keeps 2. Vertexes lie at plus and minus these values, so they are half edges.
    dx.Cube(mb, 1.0f, b, c);
    EXPECT_FLOAT_EQ(b, 1.0f);
    ASSERT_EQ(mb->vertexCount(), 8);
    EXPECT_EQ(mb->vertex(0), (rm::Vector{1.0f, 1.0f, -2.0f}));
    EXPECT_EQ(mb->vertex(6), (rm::Vector{-1.0f, -1.0f, 2.0f}));
    EXPECT_EQ(mb->faceCount(), 6);
    EXPECT_EQ(cornersOf(*mb, 1), (V{3, 2, 6, 7}));
    EXPECT_EQ(cornersOf(*mb, 5), (V{1, 5, 6, 2}));
}

TEST_F(Primitives, ClosedSolidsFaceOutward) {
    const vb::Value clockwise = numbers({0, 0, 0, 1, 1, 1, 1, 0, 0, 0});  // seen from above
    // A pair given twice stands for a single point, which makes that end an apex.
    const vb::Value apex = numbers({0.5, 0.5, 0.5, 0.5});
    struct Case {
        const char* name;
        std::function<void()> build;
        int faces;
    };
    // Counts are sides plus caps: the frustum has 5 + 2, a pyramid 4 + 1. The local b and c are
    // needed because Cube and Sphere write to them.
    const Case cases[] = {
        {"cylinder", [&] { dx.Cylinder(mb, 12, 1.0f, 2.0f, 3.0f); }, 14},
        {"cube", [&] { float b = 2, c = 3; dx.Cube(mb, 1.0f, b, c); }, 6},
        {"frustum", [&] { dx.Prism(mb, 5, 1.0f, 2.0f, 3.0f); }, 7},
        {"pyramid, apex on top", [&] { dx.Prism(mb, 4, 0.0f, 2.0f, 3.0f); }, 5},
        {"pyramid, apex below", [&] { dx.Prism(mb, 4, 2.0f, 0.0f, 3.0f); }, 5},
        {"sphere", [&] { float b = 0, c = 0; dx.Sphere(mb, 8, 1.0f, b, c, 0.0f); }, 32},
        {"sphere cut flat", [&] { float b = 0, c = 0; dx.Sphere(mb, 8, 1.0f, b, c, 2.0f); }, 25},
        {"odd sphere", [&] { float b = 0, c = 0; dx.Sphere(mb, 7, 1.0f, b, c, 0.0f); }, 28},
        {"column", [&] { dx.FreeColumn(mb, &clockwise, &clockwise, 2.0f, 0.0f); }, 6},
        {"column, apex on top", [&] { dx.FreeColumn(mb, &apex, &clockwise, 2.0f, 0.0f); }, 5},
        {"column, apex below", [&] { dx.FreeColumn(mb, &clockwise, &apex, 2.0f, 0.0f); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mb->empty();
        c.build();
        // Checked as well because a mesh without faces would pass the next check.
        EXPECT_EQ(mb->faceCount(), c.faces);
        EXPECT_EQ(facesLookingInward(*mb), V{});
    }
}

TEST_F(Primitives, SolidsOfFlatFacesAreFacetedAndCurvedSurfacesSmooth) {
    // A wedge of two-sided faces, as the element builders make sloped parts.
    auto wedge = [&] {
        // Three vertexes at z = 0 and the same three at z = 1; the faces below cover both ends,
        // the slope and the upright side, leaving the underside open.
        for (rm::Vector v : {rm::Vector{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 0, 1}, {2, 0, 1}, {2, 1, 1}})
            mb->addVertex(v);
        dx.AddFace2(mb, {0, 1, 2});
        dx.AddFace2(mb, {5, 4, 3});
        dx.AddFace2(mb, {0, 2, 5, 3});
        dx.AddFace2(mb, {1, 4, 5, 2});
        mb->generateNormals(0.0f, 0);
    };
    struct Case {
        const char* name;
        std::function<void()> build;
        V smooth;
    };
    // Smooth faces are listed by index. Sides come before caps, so the 12 cylinder sides are faces
    // 0 to 11, and the cut sphere's single cap is face 24, after 0 to 23.
    const Case cases[] = {
        {"prism of 5 sides", [&] { dx.Prism(mb, 5, 1.0f, 1.0f, 2.0f); }, V{}},
        {"prism of 24 sides", [&] { dx.Prism(mb, 24, 1.0f, 2.0f, 2.0f); }, V{}},
        {"pyramid of 12 sides", [&] { dx.Prism(mb, 12, 0.0f, 2.0f, 2.0f); }, V{}},
        {"cube", [&] { float b = 0, c = 0; dx.Cube(mb, 1.0f, b, c); }, V{}},
        {"wedge of two-sided faces", wedge, V{}},
        {"cylinder: sides smooth, caps flat", [&] { dx.Cylinder(mb, 12, 1.0f, 1.0f, 2.0f); }, firstFaces(12)},
        {"sphere cut flat: the cap stays flat", [&] { float b = 0, c = 0; dx.Sphere(mb, 8, 1.0f, b, c, 2.0f); },
         firstFaces(24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mb->empty();
        c.build();
        EXPECT_EQ(smoothFaces(*mb), c.smooth);
    }
}

TEST_F(Primitives, PrismPyramidWithTheApexBelow) {
    dx.Prism(mb, 4, 1.0f, 0.0f, 2.0f);
    // The apex takes index 0 and lies half the height, 2 / 2 = 1, below the origin; the base
    // follows as vertexes 1 to 4.
    EXPECT_EQ(mb->vertex(0), (rm::Vector{0.0f, -1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(mb->vertex(1).y, 1.0f);
    EXPECT_EQ(cornersOf(*mb, 0), (V{1, 0, 2}));
    EXPECT_EQ(cornersOf(*mb, 4), (V{1, 2, 3, 4}));
    mb->empty();
    dx.Prism(mb, 4, -1.0f, 0.0f, 2.0f);  // a negative radius: no base cap
    EXPECT_EQ(mb->faceCount(), 4);
}

TEST_F(Primitives, PrismAndSphereRefuseABuilderWithVertexes) {
    mb->addVertex(1.0f, 2.0f, 3.0f);
    float b = 0.0f, c = 0.0f;
    dx.Prism(mb, 4, 1.0f, 1.0f, 1.0f);
    dx.Sphere(mb, 8, 1.0f, b, c, 0.0f);
    EXPECT_EQ(mb->vertexCount(), 1);
    EXPECT_EQ(mb->faceCount(), 0);
    // Still zero: the refusal comes before the zero extents are replaced.
    EXPECT_FLOAT_EQ(b, 0.0f);
    ASSERT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(window.messages[0], std::make_pair(NotEmptyMessage, std::string("d3dPrism")));
    EXPECT_EQ(window.messages[1], std::make_pair(NotEmptyMessage, std::string("d3dSphere")));
}

TEST_F(Primitives, SphereRingsAndPoles) {
    float b = 0.0f, c = 0.0f;
    dx.Sphere(mb, 8, 2.0f, b, c, 0.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(c, 2.0f);
    // Two poles and three rings of 8 make 26. The poles are vertexes 0 and 1, so ring k starts at
    // 2 + 8(k - 1), which is 10 for ring 2.
    ASSERT_EQ(mb->vertexCount(), 26);
    EXPECT_EQ(mb->vertex(0), (rm::Vector{0.0f, 2.0f, 0.0f}));
    EXPECT_NEAR(mb->vertex(1).y, -2.0f, 1e-5f);
    EXPECT_NEAR(mb->vertex(2 + 8).x, 2.0f, 1e-5f);  // ring 2 lies on the equator
    EXPECT_EQ(mb->faceCount(), 8 + 16 + 8);
}

// Rings are pi/4 apart, so ring 1 at 0.785 is within the angle and ring 2 at 1.571 reaches it. The
// positive angle closes the cut with one face, the negative one leaves it open.
TEST_F(Primitives, SphereCutBySpanAngle) {
    struct Case {
        float span;
        int faces;
    };
    // Rings stop after ring 2 (pi/2 >= 1): a flat cap, a fan to the moved pole, or nothing.
    for (const Case& c : {Case{1.0f, 8 + 8 + 1}, Case{-1.0f, 8 + 8}}) {
        SCOPED_TRACE(c.span);
        mb->empty();
        float b = 0.0f, r = 0.0f;
        dx.Sphere(mb, 8, 1.0f, b, r, c.span);
        EXPECT_EQ(mb->vertexCount(), 2 + 2 * 8);
        EXPECT_EQ(mb->faceCount(), c.faces);
        EXPECT_NEAR(mb->vertex(1).y, 0.0f, 1e-5f);
    }
}

TEST_F(Primitives, AnOddSphereClosesItsRings) {
    float b = 0.0f, c = 0.0f;
    dx.Sphere(mb, 5, 1.0f, b, c, 0.0f);  // one ring of 5 points on the equator
    ASSERT_EQ(mb->vertexCount(), 2 + 5);
    for (int j = 0; j < 5; ++j) {
        const double theta = j * 6.2831852 / 5;
        EXPECT_NEAR(mb->vertex(2 + j).x, std::cos(theta), 1e-5) << j;
        EXPECT_NEAR(mb->vertex(2 + j).z, std::sin(theta), 1e-5) << j;
    }
}

TEST_F(Primitives, RotatorClosesARepeatedOrMarkedProfile) {
    struct Case {
        const char* name;
        vb::Value profile;
        int rings;
        int bands;
    };
    // A closing pair adds a band but no ring: four rings have three bands when open and four when
    // closed.
    const Case cases[] = {
        {"open", numbers({2, 0, 3, 0, 3, 1, 2, 1}), 4, 3},
        {"last pair repeats the first", numbers({2, 0, 3, 0, 3, 1, 2, 1, 2, 0}), 4, 4},
        {"negative closing mark", numbers({2, 0, 3, 0, 3, 1, 2, 1, -1, 0}), 4, 4},
        {"odd last entry ignored", numbers({2, 0, 3, 0, 7}), 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dx.Rotator(mb, 6, c.profile, 0.5f);
        EXPECT_EQ(mb->vertexCount(), 6 * c.rings);
        EXPECT_EQ(mb->faceCount(), 6 * c.bands);
    }
    // The closing band joins the last ring back to ring 0.
    dx.Rotator(mb, 6, cases[1].profile, 0.5f);
    // Bands of 6 faces put the fourth band at face 18, and ring 3 starts at vertex 3 x 6 = 18.
    EXPECT_EQ(cornersOf(*mb, 18), (V{18, 19, 1, 0}));
}

TEST_F(Primitives, RotatorColoursEachBand) {
    const vb::Value colours(
        vb::Value::Array{static_cast<std::int32_t>(0xFFFF0000u), static_cast<std::int32_t>(0xFF00FF00u)});
    dx.Rotator(mb, 4, numbers({1, 0, 1, 1, 0, 2}), 0.0f, &colours);
    ASSERT_EQ(mb->faceCount(), 8);
    // There are four faces to a band, so face 3 is the last with the first colour and face 4 the
    // first with the second.
    EXPECT_EQ(mb->face(3).packedColor(), 0xFFFF0000u);
    EXPECT_EQ(mb->face(4).packedColor(), 0xFF00FF00u);
    EXPECT_FLOAT_EQ(mb->vertex(8).x, 0.00001f);  // a zero radius on the axis
}

TEST_F(Primitives, FreeColumnBetweenOutlines) {
    const vb::Value square = numbers({0, 0, 1, 0, 1, 1, 0, 1, 0, 0});
    dx.FreeColumn(mb, &square, nullptr, 2.0f, 0.0f);  // a missing outline takes the other
    // The last pair repeats the first and adds no vertexes, so four pairs give 4 x 2, with the top
    // at even and the bottom at odd indexes.
    ASSERT_EQ(mb->vertexCount(), 8);
    EXPECT_EQ(mb->vertex(2), (rm::Vector{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(mb->vertex(3), (rm::Vector{1.0f, -1.0f, 0.0f}));
    EXPECT_EQ(cornersOf(*mb, 0), (V{0, 1, 3, 2}));
    EXPECT_EQ(cornersOf(*mb, 4), (V{0, 2, 4, 6}));
    EXPECT_EQ(cornersOf(*mb, 5), (V{7, 5, 3, 1}));
}

TEST_F(Primitives, FreeColumnWithAnApexOnTop) {
    const vb::Value apex = numbers({2, 3, 2, 3});
    const vb::Value base = numbers({0, 0, 4, 0, 4, 4, 0, 4});
    dx.FreeColumn(mb, &apex, &base, 2.0f, 0.0f);
    EXPECT_EQ(mb->vertex(0), (rm::Vector{2.0f, 1.0f, 3.0f}));
    // Four triangles and the base cap. This base does not repeat its first pair, yet face 3 still
    // closes the ring from vertex 4 to 1.
    ASSERT_EQ(mb->faceCount(), 5);
    EXPECT_EQ(cornersOf(*mb, 0), (V{1, 2, 0}));
    EXPECT_EQ(cornersOf(*mb, 3), (V{4, 1, 0}));
    EXPECT_EQ(cornersOf(*mb, 4), (V{4, 3, 2, 1}));
}

TEST_F(Primitives, FreeColumnCases) {
    const vb::Value square = numbers({0, 0, 1, 0, 1, 1, 0, 1});
    const vb::Value single = numbers({1, 1});
    const vb::Value shortBottom = numbers({0, 0, 1, 0, 1, 1});
    // A height of zero is no error; it just leaves the builder without vertexes.
    dx.FreeColumn(mb, &square, &square, 0.0f, 0.0f);
    EXPECT_EQ(mb->vertexCount(), 0);

    struct Case {
        const char* name;
        const vb::Value* top;
        const vb::Value* bottom;
        std::int32_t error;
    };
    // Declared outside the table because the cases hold only pointers to it.
    const vb::Value notArray(1.0f);
    const Case cases[] = {
        {"no outline", nullptr, nullptr, vb::err::TypeMismatch},
        {"not an array", &notArray, nullptr, vb::err::TypeMismatch},
        {"single top pair", &single, &square, vb::err::Subscript},
        {"bottom shorter", &square, &shortBottom, vb::err::Subscript},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { dx.FreeColumn(mb, c.top, c.bottom, 1.0f, 0.0f); }), c.error);
    }
}

}  // namespace
