#include <gtest/gtest.h>

#include "RoofTestSupport.h"
#include "roof/PieceQueries.h"
#include "roof/RoofTables.h"
#include "shell/Shared.h"

namespace {

using namespace rooftest;
using vb::Value;

class PieceQueries : public ::testing::Test {
protected:
    void SetUp() override {
        resetShared();
        roof::redimRoofTables(1, roof::EdgesPerStorey);
        shared().Kai = 1;
    }
    void TearDown() override { resetShared(); }
    void store(std::initializer_list<RoofPiece> pieces) {
        for (const RoofPiece& p : pieces) roof::appendRoofPiece(1, p);
    }
};

// Piece A: a quadrilateral with its fourth corner at x = 0; piece B: a triangle.
const RoofPiece pieceA = quad({0, 0, 3000}, {40, 0, 3000}, {40, 20, 4000}, {0, 20, 4000});
const RoofPiece pieceB = tri({0, 0, 3000}, {40, 0, 3000}, {20, 20, 4000});

struct Ask {
    const char* name;
    float x, y, h;
    double strict, inclusive;  // YchkMen, YchkMen2
};

void expectAnswers(const Ask& a) {
    EXPECT_EQ(roof::YchkMen(a.x, a.y, a.h).toDouble(), a.strict) << a.name;
    EXPECT_EQ(roof::YchkMen2(a.x, a.y, a.h).toDouble(), a.inclusive) << a.name;
}

TEST_F(PieceQueries, QuadrilateralWithACornerOnAnAxis) {
    store({pieceA});
    for (const Ask& a : {Ask{"inside", 10, 5, 0, 3250, 3250}, Ask{"on its border", 10, 0, 0, 0, 3000},
                         Ask{"beyond it", 10, 25, 0, 0, 0}, Ask{"at its far corner", 0, 20, 0, 0, 4000}})
        expectAnswers(a);
    EXPECT_EQ(roof::YchkMen(10, 5, 0).kind(), Value::Kind::Single) << "an interpolated height";
}

TEST_F(PieceQueries, TriangleIncludesTheLevelsOfItsCorners) {
    store({pieceB});
    for (const Ask& a : {Ask{"inside", 20, 10, 0, 3500, 3500}, Ask{"on its base", 20, 0, 0, 0, 3000},
                         Ask{"at its apex", 20, 20, 0, 0, 4000}, Ask{"level with the apex beside it", 25, 20, 0, 0, 0}})
        expectAnswers(a);
}

TEST_F(PieceQueries, HipEndUnderTheRidge) {
    // A hip end: eave corners at 3000, the ridge end at (20, 10) at 4000. A
    // post under the ridge stands level with the ridge end.
    store({tri({0, 0, 3000}, {0, 20, 3000}, {20, 10, 4000})});
    for (const Ask& a : {Ask{"under the ridge", 10, 10, 0, 3500, 3500}, Ask{"at the ridge end", 20, 10, 0, 0, 4000}})
        expectAnswers(a);
}

TEST_F(PieceQueries, LowestQualifyingPieceAndLimit) {
    const RoofPiece high = quad({0, 0, 3200}, {40, 0, 3200}, {40, 20, 3200}, {0, 20, 3200});
    const RoofPiece low = quad({0, 0, 3100}, {40, 0, 3100}, {40, 20, 3100}, {0, 20, 3100});
    store({high, low});
    EXPECT_EQ(roof::YchkMen(10, 5, 0), Value(vb::Integer{3100})) << "a height taken as the table holds it";
    SetUp();
    store({low, high});
    EXPECT_EQ(roof::YchkMen(10, 5, 0).toDouble(), 3100);
    EXPECT_EQ(roof::YchkMen(10, 5, 3150).toDouble(), 3200) << "pieces below the limit are left out";
    EXPECT_EQ(roof::YchkMen(10, 5, 3100).toDouble(), 3100) << "a piece at the limit counts";
}

TEST_F(PieceQueries, EmptyStoreyAndMisses) {
    EXPECT_TRUE(roof::YchkMen(10, 5, 0).isEmpty());
    EXPECT_TRUE(roof::YchkMen2(10, 5, 0).isEmpty());
    store({pieceA});
    EXPECT_EQ(roof::YchkMen(100, 5, 0), Value(vb::Integer{0}));
    EXPECT_EQ(roof::YchkMen2(100, 5, 0), Value(vb::Integer{0}));
}

TEST_F(PieceQueries, UndefinedCrossingsAnswerSoundly) {
    // An upright side with two heights: the point lies on it, between them.
    store({quad({0, 0, 3000}, {0, 0, 3000}, {0, 20, 4000}, {0, 20, 3000})});
    EXPECT_EQ(roof::YchkMen2(0, 10, 0).toDouble(), 3500) << "xL = xR: the first crossing's height";
    // A level second edge that the first edge does not reach: no second
    // crossing point, so the piece gives no height.
    SetUp();
    store({quad({0, 10, 3000}, {40, 0, 3000}, {40, 20, 3000}, {10, 10, 3000})});
    EXPECT_EQ(roof::YchkMen2(20, 10, 0).toDouble(), 0);
}

}  // namespace
