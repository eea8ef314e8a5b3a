#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElementsFixture.h"
#include "elements/Furniture.h"
#include "platform/rm/Face.h"
#include "platform/vb/RuntimeError.h"
#include "shell/Shared.h"

namespace {

using elementstest::colourOf;

// Module length 1920 and a foundation of 500 mm: a height of h cm stands at
// (0.5 h + 25) / 10 scene units on storey 1.
class Furniture : public elementstest::ElementsTest {
protected:
    void SetUp() override {
        ElementsTest::SetUp();
        build.OrgX = 1;
        build.OrgZ = 2;
        shared().ColTbl(5, 0) = 0.4f;
    }
    void symbol(int x1, int y1, int x2, int y2, int kind, int height1, int height2, int storey = 1) {
        Shared& s = shared();
        const int n = s.KigoCnt(storey)++;
        const int fields[] = {x1, y1, x2, y2, kind, height1, height2};
        for (int f = 0; f < 7; ++f) s.KigoTbl(f + 1, storey, n) = static_cast<vb::Integer>(fields[f]);
    }
    rm::MeshBuilder& group() { return *build.MGroup; }
    void expectAt(int vertex, float x, float y, float z) {
        const rm::Vector v = group().vertex(vertex);
        EXPECT_NEAR(v.x, x, 1e-5) << vertex;
        EXPECT_NEAR(v.y, y, 1e-5) << vertex;
        EXPECT_NEAR(v.z, z, 1e-5) << vertex;
    }
};

TEST_F(Furniture, BlocksPlanksAndSkippedKinds) {
    symbol(0, 0, 1000, 500, 14, 0, 70);     // a block from 2.5 up to 6
    symbol(0, 0, 1000, 500, 5, 0, 70);      // not built, but counted
    symbol(0, 0, 1000, 500, 16, 70, 0);     // the same block, level faces exchanged
    symbol(1000, 0, 0, 500, 13, 70, 0);     // a plank, drawn from its larger-x end
    symbol(0, 500, 1000, 500, 13, 0, 0);    // a plank along x
    Kigo(build);

    EXPECT_EQ(progress.phases, (std::vector<std::string>{"1階の什器整理中"}));
    EXPECT_EQ(progress.counters, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "5/5"}));
    EXPECT_EQ(progress.barMin, 1);
    EXPECT_EQ(progress.barMax, 5);

    ASSERT_EQ(group().vertexCount(), 32);
    EXPECT_EQ(group().faceCount(), 48) << "six two-sided faces each";
    EXPECT_NEAR(colourOf(group(), 0).red, 0.4f, 1.0f / 255);
    // Kind 14: top at Height2, bottom at Height1, corners from the plan mirrored in z.
    expectAt(0, 0 - 1, 6, 0 - 2);
    expectAt(6, 10 - 1, 2.5f, -5 - 2);
    // Kind 16 the other way up.
    expectAt(8, 0 - 1, 2.5f, 0 - 2);
    expectAt(12, 0 - 1, 6, 0 - 2);
    // Kind 13: swapped so that corner 1 has the smaller x, each end drawn in by 0.1 along z.
    expectAt(16, -1 + 0.1f, 2.5f, -7 + 0.1f);
    expectAt(17, -1 - 0.1f, 2.5f, -7 + 0.1f);
    expectAt(23, 9 + 0.1f, 6 - 0.1f, -2 - 0.1f);
    // A plank whose ends have the same y: its ends pushed apart instead.
    expectAt(24, -1 + 0.1f, 2.5f, -7 - 0.1f);
    expectAt(26, 9 - 0.1f, 2.5f, -7 + 0.1f);
}

TEST_F(Furniture, OneSymbolShowsItsCounterOnly) {
    symbol(0, 0, 1000, 500, 14, 0, 70);
    Kigo(build);
    EXPECT_TRUE(progress.phases.empty());
    EXPECT_EQ(progress.counters, (std::vector<std::string>{"1/1"}));
    EXPECT_EQ(progress.barMax, 0) << "no bar range";
}

TEST_F(Furniture, UpperStoreyAndEmptyStorey) {
    symbol(0, 0, 1000, 500, 14, 0, 70, 2);
    Kigo(build);
    EXPECT_EQ(group().vertexCount(), 0) << "storey 1 has no symbols";
    shared().Kai = 2;
    Kigo(build);
    // Storey 2 stands at 500 + 3000 mm: (0.5 h + 175) / 10.
    expectAt(0, -1, 21, -2);
    expectAt(4, -1, 17.5f, -2);
}

TEST_F(Furniture, AppendedToAGivenMeshTheSamePiecesFollowWhatItHeld) {
    symbol(0, 0, 1000, 500, 14, 0, 70);
    symbol(1000, 0, 0, 500, 13, 70, 0);
    Kigo(build);
    const auto grouped = build.MGroup;
    auto into = rm::MeshBuilder::create();
    into->addVertex(7, 7, 7);
    appendFurniture(build, *into);
    EXPECT_EQ(build.MGroup, grouped) << "the group is left alone";
    ASSERT_EQ(into->vertexCount(), 1 + grouped->vertexCount());
    ASSERT_EQ(into->faceCount(), grouped->faceCount());
    EXPECT_EQ(into->vertex(0), (rm::Vector{7, 7, 7}));
    for (int v = 0; v < grouped->vertexCount(); ++v) EXPECT_EQ(into->vertex(v + 1), grouped->vertex(v));
    for (int f = 0; f < grouped->faceCount(); ++f) {
        EXPECT_EQ(into->face(f).vertexIndex(0), grouped->face(f).vertexIndex(0) + 1);
        EXPECT_EQ(into->face(f).color(), grouped->face(f).color());
    }
}

TEST_F(Furniture, HeightBeyondTheIntegerRangeIsAnOverflow) {
    symbol(0, 0, 1000, 500, 14, 0, 3277);
    try {
        Kigo(build);
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), vb::err::Overflow);
    }
}

}  // namespace
