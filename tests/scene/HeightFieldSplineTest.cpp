/*
 * Checks three kinds of geometry help: plotting a height array as a mesh, turning a mesh in place,
 * and sampling a smooth curve through points. The HeightField tests work on a builder from a
 * set-up scene and read its vertexes and faces back by index. The Spline tests need only a support
 * object on a fake window, with no Init, and work on flat x, y lists.
 */
#include "MeshFacts.h"
#include "SceneFixture.h"

namespace {

using V = std::vector<int>;

vb::Value numbers(std::initializer_list<double> values) {
    vb::Value::Array array;
    for (double v : values) array.emplace_back(static_cast<float>(v));
    return vb::Value(std::move(array));
}

// A 3 x 2 grid: column x holds the heights along z; d(x, z) = 10x + z.
vb::Value grid() {
    return vb::Value(vb::Value::Array{numbers({0, 1}), numbers({10, 11}), numbers({20, 21})});
}

struct HeightField : SceneFixture {
    void SetUp() override {
        ASSERT_TRUE(init());
        mb = dx.CreateMeshBuilder();
    }
    std::shared_ptr<rm::MeshBuilder> mb;
};

// Vertex (x, z) has index 3z + x, so vertex 4 is x = 1, z = 1 with height 11. The last argument
// asks for fronts only, which gives one face for each of the 2 x 1 cells.
TEST_F(HeightField, PlotLaysTheGridOutRowByRow) {
    dx.Plot(mb, grid(), 0, 0, false, true);
    ASSERT_EQ(mb->vertexCount(), 6);
    EXPECT_EQ(mb->vertex(4), (rm::Vector{1.0f, 11.0f, 1.0f}));
    ASSERT_EQ(mb->faceCount(), 2);
    EXPECT_EQ(cornersOf(*mb, 0), (V{0, 3, 4, 1}));
    EXPECT_EQ(cornersOf(*mb, 1), (V{1, 4, 5, 2}));
    EXPECT_GT(mb->face(0).geometricNormal().y, 0.0f);  // the fronts look up

    dx.Plot(mb, grid(), 1, 5, false, true);  // the origins move the grid
    // The origins are subtracted: x is 1 - 1 = 0 and z is 1 - 5 = -4, while the height stays 11.
    EXPECT_EQ(mb->vertex(4), (rm::Vector{0.0f, 11.0f, -4.0f}));
}

TEST_F(HeightField, PlotTwoSidedAndCurved) {
    dx.Plot(mb, grid(), 0, 0, false, false);
    // Each cell adds its front and then the same corners reversed, so the backs have odd indexes.
    ASSERT_EQ(mb->faceCount(), 4);
    EXPECT_EQ(cornersOf(*mb, 1), (V{1, 4, 3, 0}));
    EXPECT_EQ(cornersOf(*mb, 3), (V{2, 5, 4, 1}));

    // Curved faces need the normals laid out per vertex: two each when two-sided
    // (the back corner of vertex 5 uses normal 11), one each otherwise.
    dx.Plot(mb, grid(), 0, 0, true, false);
    // Still 4 and not 8, because Plot starts the builder afresh on each call.
    EXPECT_EQ(mb->faceCount(), 4);
    EXPECT_EQ(cornersOf(*mb, 3), (V{2, 5, 4, 1}));
    dx.Plot(mb, grid(), 0, 0, true, true);
    EXPECT_EQ(mb->faceCount(), 2);
}

// A value or column that is not an array, or a height that is text, is a type mismatch; having no
// columns, or one shorter than the first, is a subscript error.
TEST_F(HeightField, PlotNeedsATwoDimensionalNumericArray) {
    struct Case {
        const char* name;
        vb::Value data;
        std::int32_t error;
    };
    const Case cases[] = {
        {"a number", vb::Value(1.0f), vb::err::TypeMismatch},
        {"one dimension", numbers({1, 2, 3}), vb::err::TypeMismatch},
        {"no columns", vb::Value(vb::Value::Array{}), vb::err::Subscript},
        {"a short column", vb::Value(vb::Value::Array{numbers({1, 2}), numbers({1})}), vb::err::Subscript},
        {"a text height", vb::Value(vb::Value::Array{vb::Value(vb::Value::Array{"x"})}), vb::err::TypeMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { dx.Plot(mb, c.data, 0, 0, false, true); }), c.error);
    }
}

TEST_F(HeightField, RotateTurnsTheGeometryInPlace) {
    mb->addVertex(0.0f, 2.0f, 0.0f);
    mb->addVertex(1.0f, 0.0f, 0.0f);
    mb->addVertex(0.0f, 0.0f, 1.0f);
    dx.AddFace(mb, {0, 1, 2});
    dx.Rotate(mb, 0.0f, 1.0f, 0.0f, 1.5707963f);
    ASSERT_EQ(mb->vertexCount(), 3);
    EXPECT_EQ(mb->faceCount(), 1);
    const rm::Vector onAxis = mb->vertex(0);
    EXPECT_NEAR(onAxis.x, 0.0f, 1e-6f);
    EXPECT_NEAR(onAxis.y, 2.0f, 1e-6f);
    // The layer's sense: +90 degrees about +y takes +x to -z.
    const rm::Vector turned = mb->vertex(1);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.z, -1.0f, 1e-6f);
    EXPECT_TRUE(dx.Scene()->children().size() == 1);  // only the camera: the helper frames are gone
}

std::vector<float> singles(const vb::Value& v) {
    std::vector<float> out;
    for (const vb::Value& e : v.array()) {
        EXPECT_EQ(e.kind(), vb::Value::Kind::Single);
        out.push_back(static_cast<float>(e.toDouble()));
    }
    return out;
}

void expectNear(const std::vector<float>& samples, const std::vector<float>& expected) {
    // Stops this helper before the loop could read past the end of a shorter list; the calling
    // test still goes on.
    ASSERT_EQ(samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(samples[i], expected[i], 1e-5f) << i;
}

TEST(Spline, PassesThroughTheKnotsOfAClosedSquare) {
    FakeSceneWindow window;
    Dx7D3drmSupport dx(window);
    // Five samples split the curve into four equal parts, one per side of the square, so each
    // sample falls on a knot.
    expectNear(singles(dx.Spline(numbers({0, 0, 1, 0, 1, 1, 0, 1, 0, 0}), 5)), {0, 0, 1, 0, 1, 1, 0, 1, 0, 0});
}

TEST(Spline, IsSmoothBetweenTheKnots) {
    FakeSceneWindow window;
    Dx7D3drmSupport dx(window);
    // Nine samples halve each side, so sample 1 is the middle of the first side, with x at index 2
    // and y at index 3.
    const std::vector<float> samples = singles(dx.Spline(numbers({0, 0, 1, 0, 1, 1, 0, 1, 0, 0}), 9));
    // Halfway along the first side, the periodic curve bulges outward (below y = 0).
    EXPECT_NEAR(samples[2], 0.5f, 1e-5f);
    EXPECT_LT(samples[3], 0.0f);
}

TEST(Spline, FewerThanTwoSamplesGiveTheEnds) {
    FakeSceneWindow window;
    Dx7D3drmSupport dx(window);
    for (vb::Integer n : {0, 1}) {
        SCOPED_TRACE(n);
        // The start and the end of the curve, which ends where it starts.
        expectNear(singles(dx.Spline(numbers({0, 0, 3, 0, 3, 4, 0, 0}), n)), {0, 0, 0, 0});
    }
}

TEST(Spline, BadPointListsRaiseTheirErrors) {
    FakeSceneWindow window;
    Dx7D3drmSupport dx(window);
    EXPECT_EQ(errorOf([&] { dx.Spline(numbers({1, 2}), 4); }), vb::err::Subscript);
    // The neighbouring points (1, 2) and (1, 2) lie no distance apart, which surfaces as a
    // division by zero.
    EXPECT_EQ(errorOf([&] { dx.Spline(numbers({1, 2, 1, 2, 3, 3}), 4); }), vb::err::DivisionByZero);
    EXPECT_EQ(errorOf([&] { dx.Spline(vb::Value(2.0f), 4); }), vb::err::TypeMismatch);
}

}  // namespace
