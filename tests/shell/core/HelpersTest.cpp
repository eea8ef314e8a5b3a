/*
 * Checks small helpers: swapping values, shortening a line segment where it meets a wall end, and
 * testing for a readable file. The segment tests put walls into the global plan tables and cut
 * every segment twice, once by scanning the walls and once through an index of their ends, and the
 * two results must be identical. The index object lives as long as its test, so it has to notice
 * by itself when the tables or the current storey change.
 */
#include "shell/Helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/vb/RuntimeError.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"
#include "shell/WallEnds.h"

namespace {

namespace fs = std::filesystem;

TEST(Swap, ExchangesValuesAndTypes) {
    vb::Integer a = 3, b = -7;
    SwapInt(a, b);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, 3);
    vb::Value x(2.5), y("text");
    SwapVar(x, y);
    EXPECT_EQ(x, vb::Value("text"));
    EXPECT_EQ(y, vb::Value(2.5));
}

class LineCutTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetShared();
        // The tables have to exist before addWall can write a row. Kai then selects storey 2, the
        // one addWall fills.
        createPlanTables(s);
        s.Kai = 2;
    }
    void TearDown() override { resetShared(); }
    // A wall line of storey 2 in plan units (the segment ends are in tenths, y mirrored).
    void addWall(vb::Integer x1, vb::Integer y1, vb::Integer x2, vb::Integer y2, vb::Integer code = 1) {
        // The counter names the next free row, so the wall goes into row c and the counter moves
        // on afterwards.
        const vb::Integer c = s.KabeCnt(2);
        const vb::Integer fields[] = {x1, y1, x2, y2, code};
        for (int f = 1; f <= 5; ++f) s.KabeTbl(f, 2, c) = fields[f - 1];
        s.KabeCnt(2) = static_cast<vb::Integer>(c + 1);
    }
    struct Segment {
        float x1, y1, x2, y2;
        friend bool operator==(const Segment&, const Segment&) = default;
    };
    // Cut by walking the walls, and through the index of wall ends, which must agree.
    Segment cut(Segment seg, float d) {
        // Copied first, because LineCut changes the coordinates it is given.
        Segment indexed = seg;
        LineCut(seg.x1, seg.y1, seg.x2, seg.y2, d);
        LineCut(ends, indexed.x1, indexed.y1, indexed.x2, indexed.y2, d);
        EXPECT_EQ(indexed, seg) << "through the index";
        return seg;
    }
    Shared& s = shared();
    WallEnds ends;
};

// Each end moves d towards the other but keeps the move only if it lay on a wall end. With d = 5,
// (0, 0) to (150, 0) becomes (5, 0) to (150, 0), as no wall ends at 150.
TEST_F(LineCutTest, OnlyEndsOnAWallEndStayPulledIn) {
    addWall(0, 0, 0, -500);        // ends (0, 0) and (0, 50)
    addWall(1000, 0, 2000, 0);     // ends (100, 0) and (200, 0)
    addWall(3000, 0, 3000, 0, 0);  // deleted: (300, 0) is no wall end
    addWall(4000, 0, 4000, 0, -101);
    addWall(5000, 0, 5000, 0, 301);  // a chain-marked wall is a wall
    const struct {
        const char* name;
        Segment in, out;
    } cases[] = {
        {"first end on a wall end", {0, 0, 150, 0}, {5, 0, 150, 0}},
        {"second end on a wall end", {150, 0, 100, 0}, {150, 0, 105, 0}},
        {"both ends on wall ends", {0, 0, 100, 0}, {5, 0, 95, 0}},
        {"vertical", {0, 50, 0, 0}, {0, 45, 0, 5}},
        {"no end on a wall end", {10, 10, 20, 10}, {10, 10, 20, 10}},
        {"deleted and negative codes are no walls", {300, 0, 400, 0}, {300, 0, 400, 0}},
        {"chain mark", {500, 0, 600, 0}, {505, 0, 600, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cut(c.in, 5), c.out);
    }
}

TEST_F(LineCutTest, WallEndsThatAreNoWholeHalfUnit) {
    // An opening's ends arrive as the single-precision tenths of its plan values.
    addWall(1234, 0, 1234, -1000);
    // 123.5 is exact in single precision but 123.4 is not, so the expected 1234 / 10.0f + 5
    // repeats the float arithmetic instead of using a rounded literal.
    addWall(1235, 0, 1235, -1000);
    const struct {
        vb::Integer x;
        float pulledX;
    } cases[] = {{1234, 1234 / 10.0f + 5}, {1235, 128.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const float x = c.x / 10.0f;
        EXPECT_EQ(cut({x, 0, 200, 0}, 5), (Segment{c.pulledX, 0, 200, 0}));
        EXPECT_EQ(cut({x, -30, x, 0}, 5), (Segment{x, -30, x, -5})) << "along y, second end on the wall end";
    }
}

TEST_F(LineCutTest, ObliqueSegmentsMoveAlongTheirDirection) {
    addWall(0, 0, 1000, 0);
    const Segment out = cut({0, 0, 100, -100}, 5);
    // At 45 degrees a cut of 5 is 5 / sqrt(2) = 3.5355 along each axis. The other end lies on no
    // wall end and must come back exactly.
    EXPECT_NEAR(out.x1, 3.5355339, 1e-5);
    EXPECT_NEAR(out.y1, -3.5355339, 1e-5);
    EXPECT_EQ(out.x2, 100);
    EXPECT_EQ(out.y2, -100);
}

TEST_F(LineCutTest, TheIndexSeesWallsAddedOrChanged) {
    addWall(0, 0, 500, 0);  // ends (0, 0) and (50, 0)
    EXPECT_EQ(cut({100, 0, 150, 0}, 5), (Segment{100, 0, 150, 0}));
    addWall(1500, 0, 1500, -500);
    EXPECT_EQ(cut({100, 0, 150, 0}, 5), (Segment{100, 0, 145, 0})) << "a wall added";
    // Changes the code of row 2 in place, leaving the wall counter as it was, so an index that
    // watched the counter alone would be out of date.
    s.KabeTbl(5, 2, 2) = 4;
    EXPECT_EQ(cut({100, 0, 150, 0}, 5), (Segment{100, 0, 150, 0})) << "the wall became an opening";
    // Storey 1 has no walls here, so the end at (0, 0) that counts on storey 2 must no longer
    // match.
    s.Kai = 1;
    EXPECT_EQ(cut({0, 0, 100, 0}, 5), (Segment{0, 0, 100, 0})) << "another storey";
}

TEST_F(LineCutTest, ReadsNoWallWhenItNeedNot) {
    // Walls beyond the table: reading one would raise the subscript error.
    addWall(0, 0, 1000, 0);
    s.KabeCnt(2) = 3100;
    EXPECT_EQ(cut({0, 0, 100, 0}, 5), (Segment{5, 0, 95, 0})) << "the scan stops once both ends are found";
    // No wall ends at (150, 0), so the scan goes on past the table's last row.
    EXPECT_THROW(cut({0, 0, 150, 0}, 5), vb::RuntimeError);
    s.Kai = 0;
    EXPECT_EQ(cut({7, 7, 7, 7}, 5), (Segment{7, 7, 7, 7})) << "equal ends read nothing";
}

TEST(FileChk, OneForAReadableFileOnly) {
    const fs::path dir = fs::temp_directory_path() / ("filechk-" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "file.bmp") << "BM";
    // Opening a pipe for reading waits until something writes to it, so a check that simply opened
    // the path would hang here.
    ASSERT_EQ(::mkfifo((dir / "pipe.bmp").c_str(), 0600), 0);
    const struct {
        // A std::string with an explicit length keeps the embedded NUL of one case. Cut off at
        // that NUL, the path would name the existing file.bmp and wrongly give 1.
        std::string path;
        int result;
    } cases[] = {
        {(dir / "file.bmp").string(), 1},
        {(dir / "folder").string(), 0},
        {"", 0},
        {(dir / "missing.bmp").string(), 0},
        {(dir / "missing" / "file.bmp").string(), 0},
        {(dir / "file.bmp" / "x").string(), 0},
        {(dir / "file.bmp").string() + std::string("\0x", 2), 0},
        {(dir / "pipe.bmp").string(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileChk(c.path), c.result);
    }
    fs::remove_all(dir);
}

}  // namespace
