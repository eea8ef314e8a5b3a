/*
 * Tests PlanLoad on real files: how the header's section ends share the records out among storeys,
 * which items are taken, which header values are kept or corrected, and what happens with odd file
 * names, full tables, overflowing kinds and failed reads. A test writes ".M1" and ".M2" files,
 * loads them, and checks both the error numbers asked and the table contents. Records are counted
 * from 1 and the header is record 1, so numbered(2, n) gives data records whose mark is their own
 * place in the file. ReadFailureTest goes further and changes the file from inside the error
 * handler, in the middle of a load.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>

#include "PlanFolder.h"
#include "platform/vb/RecordFile.h"
#include "platform/vb/Steps.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"

namespace {

using namespace planfolder;
using vb::answer::Ignore;
using vb::answer::Leave;
using vb::answer::Retry;

// A record with items at the given places (1..14).
Record placed(const std::vector<std::pair<int, Item>>& places) {
    Record r;
    // Places count from 1 and the array from 0, so place 14 is items[13].
    for (const auto& [place, it] : places) r.items[static_cast<std::size_t>(place - 1)] = it;
    return r;
}

// Records from..to, record n holding one item marked n.
Records numbered(int from, int to) {
    Records rs;
    for (int n = from; n <= to; ++n) rs.push_back(record({item(static_cast<Int16>(n))}));
    return rs;
}

Records join(Records head, const Records& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class PlanLoadTest : public PlanFolderTest {
protected:
    // The header values of a plan loaded before, which a load without ".M1" data keeps.
    void setPreviousHeader() {
        Shared& s = shared();
        // 1900 lies inside the accepted range and differs from the 1820 used as a replacement, so
        // a kept value can be told from a corrected one.
        s.ModuleLen = 1900;
        s.KaiTaka(9) = 4;
        s.KaiTaka(10) = 1900;
    }
    // A previous plan with roof lines 91 and 92, so that emptying shows.
    void loadPreviousRoof() {
        // The roof end 2 covers record 2, the only data record; both lines carry the default line
        // code 3, which is taken.
        writeM2("OLD", {m2Header(2), record({roofLine(91), roofLine(92)})});
        ASSERT_TRUE(load("OLD").empty());
        ASSERT_EQ(loaded().roofs, (std::vector<int>{91, 92}));
    }
};

// One plan and the result of loading it. The defaults of moduleLen and storeys match
// setPreviousHeader, so a case whose ".M1" holds data must state its own.
struct SectionCase {
    const char* name;
    std::optional<Records> m1{};  // none: no ".M1" file
    std::size_t m1Trailing = 0;
    std::optional<Records> m2{};
    Loaded loaded{};
    Int16 moduleLen = 1900;  // kept from the previous plan when ".M1" holds no data
    Int16 storeys = 4;
};

TEST_F(PlanLoadTest, SectionsFollowTheHeaderEnds) {
    // A section starts at the record after the one before it. With ends 3,0 / 0,0 / 7,8 storey 1
    // has wall records 2 and 3, the three zero ends pass over records 4, 5 and 6, and the rooms
    // are records 7 and 8. With wall ends 5,2 storey 2 starts at record 6; its end 2 is behind
    // that, so it takes record 6 alone. With a storey count of 0 or 6 only three ends of each kind
    // count: wall end 5 goes unused and record 5 becomes a symbol. The partial record case is 2 *
    // 256 + 188 = 700 bytes.
    const SectionCase cases[] = {
        {.name = "ends 3,0 / 0,0 / 7,8: skipped sections still take a record",
         .m1 = join({m1Header(2, {3, 0}, {0, 0}, {7, 8})}, numbered(2, 8)),
         .loaded = expect({{2, 3}, {}}, {}, {{7}, {8}}),
         .moduleLen = 1820,
         .storeys = 2},
        {.name = "an end not past its first record is that record alone",
         .m1 = join({m1Header(2, {5, 2}, {0, 0}, {9, 10})}, numbered(2, 10)),
         .loaded = expect({{2, 3, 4, 5}, {6}}, {}, {{9}, {10}}),
         .moduleLen = 1820,
         .storeys = 2},
        {.name = "empty places are skipped, negative kinds taken, items packed",
         .m1 = Records{m1Header(1, {2}, {0}, {0}),
                       placed({{1, item(21)}, {2, item(22, 0)}, {3, item(23, -5)}, {14, item(24, 32767)}})},
         .loaded = expect({{21, 23, 24}}),
         .moduleLen = 1820,
         .storeys = 1},
        {.name = "a 700-byte file has 2 records; its partial record is never read",
         .m1 = Records{m1Header(1, {3}, {0}, {0}), record({item(2)})},
         .m1Trailing = 188,
         .loaded = expect({{2}}),
         .moduleLen = 1820,
         .storeys = 1},
        {.name = "a section past the end of the file ends there; later ones are empty",
         .m1 = join({m1Header(2, {6, 7}, {8, 0}, {9, 0})}, numbered(2, 4)),
         .m2 = Records{m2Header(2), record({roofLine(1)})},
         .loaded = expect({{2, 3, 4}}, {}, {}, {1}),
         .moduleLen = 1820,
         .storeys = 2},
        {.name = "storey count 0 reads as 3 storeys of sections",
         .m1 = join({m1Header(0, {2, 3, 4, 5}, {5, 0, 0}, {0, 0, 0})}, numbered(2, 5)),
         .loaded = expect({{2}, {3}, {4}}, {{5}}),
         .moduleLen = 1820,
         .storeys = 3},
        {.name = "storey count 6 reads as 3 storeys of sections",
         .m1 = join({m1Header(6, {2, 3, 4, 5}, {5, 0, 0}, {0, 0, 0})}, numbered(2, 5)),
         .loaded = expect({{2}, {3}, {4}}, {{5}}),
         .moduleLen = 1820,
         .storeys = 3},
        {.name = "no .M1: nothing loaded, header values kept, .M2 still read",
         .m2 = Records{m2Header(2), record({roofLine(1)})},
         .loaded = expect({}, {}, {}, {1})},
        {.name = ".M1 of one record holds no data",
         .m1 = Records{m1Header(1, {2}, {0}, {0}, 2000)},
         .loaded = expect({})},
        {.name = ".M1 of no bytes holds no data", .m1 = Records{}, .loaded = expect({})},
        {.name = "module 1799 reads as 1820",
         .m1 = Records{m1Header(1, {0}, {0}, {0}, 1799), Record{}},
         .loaded = expect({}),
         .moduleLen = 1820,
         .storeys = 1},
        {.name = "module 1800 stays",
         .m1 = Records{m1Header(1, {0}, {0}, {0}, 1800), Record{}},
         .loaded = expect({}),
         .moduleLen = 1800,
         .storeys = 1},
        {.name = "module 2010 stays",
         .m1 = Records{m1Header(1, {0}, {0}, {0}, 2010), Record{}},
         .loaded = expect({}),
         .moduleLen = 2010,
         .storeys = 1},
        {.name = "module 2011 reads as 1820",
         .m1 = Records{m1Header(1, {0}, {0}, {0}, 2011), Record{}},
         .loaded = expect({}),
         .moduleLen = 1820,
         .storeys = 1},
        {.name = "roof lines keep file order whatever lies between; section 2 unread",
         .m2 = Records{m2Header(3),
                       record({roofLine(1), roofLine(2, 0), roofLine(3), roofLine(4, -1)}),
                       record({roofLine(5)}), record({roofLine(6)})},
         .loaded = expect({}, {}, {}, {1, 3, 5})},
        {.name = "a roof end of 0 still reads record 2",
         .m2 = Records{m2Header(0), record({roofLine(1)}), record({roofLine(2)})},
         .loaded = expect({}, {}, {}, {1})},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the name P1, so a file left by the case before would be loaded when this
        // one writes none.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Set again for each case, since a case with ".M1" data overwrites these values.
        setPreviousHeader();
        if (c.m1) writeM1("P1", *c.m1, c.m1Trailing);
        if (c.m2) writeM2("P1", *c.m2);

        EXPECT_TRUE(load("P1").empty());
        EXPECT_EQ(loaded(), c.loaded);
        const Shared& s = shared();
        EXPECT_EQ(s.ModuleLen, c.moduleLen);
        // The module length is held in two places, and a corrected value must reach both.
        EXPECT_EQ(s.KaiTaka(10), c.moduleLen);
        EXPECT_EQ(s.KaiTaka(9), c.storeys);
        EXPECT_EQ(s.YaneFlg, 0);
    }
}

TEST_F(PlanLoadTest, HeaderFillsTheStoreyHeaderAndItemZeroStaysEmpty) {
    Record header = m1Header(2, {2}, {0}, {0}, 1910);
    // The first eight fields go to KaiTaka(1) to KaiTaka(8); the ninth, 99, must turn up nowhere.
    // KaiTaka(9) and KaiTaka(10) come from the storey count 2 and the module length 1910, and the
    // 77 below lands in KaiTaka(11).
    header.items[6] = {450, 2900, 5800, 8700, 11600, 14500, 7, 120, 99};
    header.items[7][2] = 77;
    writeM1("P1", {header, record({{5, 6, 7, 8, 1, 2, 3, 4, 9}})});
    EXPECT_TRUE(load("P1").empty());
    const Shared& s = shared();
    const int expected[] = {450, 2900, 5800, 8700, 11600, 14500, 7, 120, 2, 1910, 77, 0, 0, 0, 0};
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(s.KaiTaka(i), expected[i - 1]) << "KaiTaka(" << i << ")";
    for (int f = 1; f <= 9; ++f) {
        EXPECT_EQ(s.KabeTbl(f, 1, 1), (std::array{5, 6, 7, 8, 1, 2, 3, 4, 9})[f - 1]);
        // Item 0 can be read after a load but stays zero, because loaded items start at 1.
        EXPECT_EQ(s.KabeTbl(f, 1, 0), 0);
    }
    // Dimension 2, counted from 0, is the item index. A load makes the tables larger than at
    // start-up, where symbol 4001 is still out of range.
    EXPECT_EQ(s.KabeTbl.upper(2), 3010);
    EXPECT_EQ(s.KigoTbl.upper(2), 4510);
    EXPECT_EQ(s.HeyaTbl.upper(2), 1010);
}

TEST_F(PlanLoadTest, TrailingBlanksOfThePlanNumberGo) {
    writeM1("PL01", {m1Header(1, {2}, {0}, {0}), record({item(1)})});
    writeM1("P 01", {m1Header(1, {2}, {0}, {0}), record({item(2)})});
    // Only blanks at the end are cut: "P 01" keeps the one inside, and its own file is loaded
    // rather than that of PL01. A number of nothing but blanks is left as it was and loads no
    // walls.
    const struct {
        const char* planNo;
        const char* after;
        std::vector<int> walls;
    } cases[] = {{"PL01  ", "PL01", {1}}, {"P 01", "P 01", {2}}, {"   ", "   ", {}}, {"", "", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planNo);
        EXPECT_TRUE(load(c.planNo).empty());
        EXPECT_EQ(shared().PlanNo, c.after);
        EXPECT_EQ(loaded().walls[0], c.walls);
    }
}

// A plan number that could lead outside the data folder, or that the system
// would cut short at a NUL, names no file: such a plan holds no data.
TEST_F(PlanLoadTest, PlanNumbersThatAreNoPlainFileNameHoldNoData) {
    // The data folder lies one level down so that "../P1" has a real file to reach. Each refused
    // number gets a file where a plain joining of names would lead: "." to "..M1", ".." to
    // "...M1", and the number with a NUL to "P1", where a C string would end.
    const fs::path data = dir / "data";
    fs::create_directories(data / "sub");
    shared().DataPath(1) = data.string() + "/";
    const Records m1{m1Header(1, {2}, {0}, {0}), record({item(1)})};
    for (const fs::path& p : {dir / "P1.M1", data / "sub" / "P1.M1", data / "a\\b.M1", data / "P1",
                              data / "..M1", data / "...M1", data / "SAFE.M1"})
        fixtures::writeRecords(p.string(), m1);

    // Shows that the records themselves load, so the empty results below come from the names. It
    // also leaves a wall in the table, which the first refused number has to clear.
    EXPECT_TRUE(load("SAFE").empty());
    ASSERT_EQ(loaded().walls[0], std::vector<int>{1}) << "the same file loads under a plain name";
    // The length 4 is needed for the NUL case, as a string built from the bare literal would stop
    // at "P1".
    for (const std::string& planNo : {std::string("../P1"), std::string("sub/P1"), std::string("a\\b"),
                                      std::string("P1\0x", 4), std::string("."), std::string("..")}) {
        SCOPED_TRACE(planNo);
        EXPECT_TRUE(load(planNo).empty());
        EXPECT_EQ(loaded(), expect({}));
    }
}

TEST_F(PlanLoadTest, FoldersAndPipesNamedLikePlanFilesAreNoFiles) {
    fs::create_directories(dir / "P1.M1");
    fs::create_directories(dir / "P1.M2");
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a load
    // that opened it would hang instead of failing.
    ASSERT_EQ(::mkfifo(path("P2.M1").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(path("P2.M2").c_str(), 0600), 0);
    for (const char* planNo : {"P1", "P2"}) {
        SCOPED_TRACE(planNo);
        EXPECT_TRUE(load(planNo).empty());
        EXPECT_EQ(loaded(), expect({}));
    }
}

// One storey with `n` items of one kind, the other kinds holding one item
// each, and a roof line: a full table stops the load at the item after it.
TEST_F(PlanLoadTest, AFullTableEndsTheLoadWithTheSubscriptError) {
    // The order is the order of loading, and the comparisons with < below depend on it: a kind
    // smaller than another is read before it.
    enum Kind { Walls, Symbols, Rooms, Roofs };
    const struct {
        Kind kind;
        int n;
        std::vector<std::int32_t> errors;
    } cases[] = {{Walls, 3010, {}}, {Walls, 3011, {9}},  {Symbols, 4510, {}}, {Symbols, 4511, {9}},
                 {Rooms, 1010, {}}, {Rooms, 1011, {9}}, {Roofs, 500, {}},    {Roofs, 501, {9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", " << c.n << " items");
        // Leaves two roof lines in the shared state, so a load cut short before the roof part has
        // something to clear.
        loadPreviousRoof();
        fixtures::Plan plan;
        plan.storeys.resize(2);
        fixtures::Storey& st = plan.storeys[0];
        // The kind under test gets n items and each other kind one, so only one table can
        // overflow.
        const auto count = [&](Kind k) { return c.kind == k ? c.n : 1; };
        for (int i = 1; i <= count(Walls); ++i) st.walls.push_back({static_cast<Int16>(i), 0, 0, 0, 1});
        for (int i = 1; i <= count(Symbols); ++i) st.symbols.push_back({static_cast<Int16>(i), 0, 0, 0, 14});
        for (int i = 1; i <= count(Rooms); ++i) st.rooms.push_back({static_cast<Int16>(i), 0, 0, 0, 3});
        // A room on storey 2 comes after all of storey 1, so HeyaCnt(2) tells whether reading went
        // on to the end of the ".M1" part.
        plan.storeys[1].rooms.push_back({7, 0, 0, 0, 3});
        for (int i = 1; i <= count(Roofs); ++i) plan.roofLines.push_back({static_cast<Int16>(i), 0, 0, 0, 0, 0, 3, 1});
        fixtures::writePlan(dir.string(), "FULL", plan);

        // No answers are given, so the first error is answered with Leave and at most one number
        // is recorded.
        EXPECT_EQ(load("FULL"), c.errors);
        const Shared& s = shared();
        const int capacity[] = {3010, 4510, 1010, 500};
        const bool full = c.n > capacity[c.kind];
        const int kept = std::min(c.n, capacity[c.kind]);
        // Counters stand one past the last item. For 3011 walls kept is 3010 and KabeCnt(1) is
        // 3011; a kind with one item has the count 2, and a section not reached has 1.
        const auto expectedCount = [&](Kind k) { return c.kind == k ? kept + 1 : 2; };
        // What the full table holds; every later section or part is unread.
        EXPECT_EQ(s.KabeCnt(1), expectedCount(Walls));
        EXPECT_EQ(s.KigoCnt(1), full && c.kind < Symbols ? 1 : expectedCount(Symbols));
        EXPECT_EQ(s.HeyaCnt(1), full && c.kind < Rooms ? 1 : expectedCount(Rooms));
        EXPECT_EQ(s.HeyaCnt(2), full && c.kind < Roofs ? 1 : 2);
        // A load cut short in the ".M1" part leaves no roof of the previous plan behind.
        EXPECT_EQ(s.YaneDataCnt, full && c.kind < Roofs ? 1 : expectedCount(Roofs));
        if (c.kind == Walls) {
            EXPECT_EQ(s.KabeTbl(1, 1, kept), kept);
        }
        if (c.kind == Roofs) {
            EXPECT_EQ(s.YaneDataTbl(1, kept), kept);
        }
    }
}

TEST_F(PlanLoadTest, AKindOfMinus32768IsAnOverflow) {
    // The ends make records 2 and 3 walls, record 4 the passed-over symbol section and record 5
    // the rooms. -32768 has no positive counterpart in 16 bits, so it raises error 6, while a kind
    // such as -5 loads. Ignore drops only item 2 and goes on to the rooms and the roof; Leave
    // keeps item 1, which was taken before the error.
    const Records m1{m1Header(1, {3}, {0}, {5}), record({item(1), item(2, -32768), item(3)}), record({item(4)}),
                     Record{}, record({item(9)})};
    const struct {
        int answer;
        Loaded loaded;
    } cases[] = {
        {Leave, expect({{1}})},  // the load ends: no rooms, no roof of the previous plan
        {Ignore, expect({{1, 3, 4}}, {}, {{9}}, {1})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        loadPreviousRoof();
        writeM1("P1", m1);
        writeM2("P1", {m2Header(2), record({roofLine(1)})});
        EXPECT_EQ(load("P1", {c.answer}), std::vector<std::int32_t>{6});
        EXPECT_EQ(loaded(), c.loaded);
    }
}

// Record R, the last of the first fetch, holds a bad item; answering its error
// the file shrinks to R records, so that reading records R + 1 and R + 2 fails.
class ReadFailureTest : public PlanLoadTest {
protected:
    // The number of records fetched at one time. The tests need the error to come in the last of
    // them, so that the next record has to be read from the changed file.
    static constexpr int R = static_cast<int>(vb::RecordFile::ReadAheadRecords);
    void SetUp() override {
        PlanLoadTest::SetUp();
        // The wall end R + 2 puts two records beyond the first fetch.
        Records rs = join({m1Header(1, {static_cast<Int16>(R + 2)}, {0}, {0})}, numbered(2, R + 2));
        // Index R - 1 is record R and index 13 its last place, so the good item in place 1 is
        // taken before the error is asked.
        rs[static_cast<std::size_t>(R - 1)].items[13] = item(0, -32768);
        full = rs;
        writeM1("P1", full);
    }
    // A record is 256 bytes, so exactly R records stay and record R + 1 starts at the end of the
    // file.
    void shrink() const { fs::resize_file(path("P1.M1"), static_cast<std::uintmax_t>(R) * 256); }
    void restore() const { writeM1("P1", full); }
    // Answers in turn; `before` runs before the answer to the error of that turn.
    std::vector<std::int32_t> loadAnswering(const std::vector<std::pair<std::function<void()>, int>>& turns) {
        std::vector<std::int32_t> asked;
        shared().PlanNo = "P1";
        // The handler runs while the load is waiting, so whatever `before` does to the file is
        // done before the load carries on with the answer.
        PlanLoad([&](std::int32_t number) {
            asked.push_back(number);
            // Errors beyond the planned turns end the load, and their numbers still show in the
            // result.
            if (asked.size() > turns.size()) return Leave;
            const auto& [before, answer] = turns[asked.size() - 1];
            if (before) before();
            return answer;
        });
        return asked;
    }
    Records full;
};

TEST_F(ReadFailureTest, AnIgnoredFailedReadTakesNothingFromTheRecordBefore) {
    // Error 6 comes from the bad item, then 62 once each for records R + 1 and R + 2.
    const auto asked = loadAnswering({{[&] { shrink(); }, Ignore}, {nullptr, Ignore}, {nullptr, Ignore}});
    EXPECT_EQ(asked, (std::vector<std::int32_t>{6, 62, 62}));
    std::vector<int> expected;
    // Each mark appears once. If a failed read left the old record in use, R would come again at
    // the end.
    for (int n = 2; n <= R; ++n) expected.push_back(n);
    EXPECT_EQ(loaded().walls[0], expected);
}

TEST_F(ReadFailureTest, RetryReadsTheRecordAgain) {
    // The file is whole again before Retry is given, so the second attempt at record R + 1
    // succeeds and R + 2 follows without an error.
    const auto asked = loadAnswering({{[&] { shrink(); }, Ignore}, {[&] { restore(); }, Retry}});
    EXPECT_EQ(asked, (std::vector<std::int32_t>{6, 62}));
    std::vector<int> expected;
    for (int n = 2; n <= R + 2; ++n) expected.push_back(n);
    EXPECT_EQ(loaded().walls[0], expected);
}

TEST_F(ReadFailureTest, LeavingClosesTheFileAndTheNextLoadReadsItAgain) {
    // Taken before the load, so that a file left open by Leave would raise the later count.
    const std::size_t before = openFileCount();
    const auto asked = loadAnswering({{[&] { shrink(); }, Ignore}, {nullptr, Leave}});
    EXPECT_EQ(asked, (std::vector<std::int32_t>{6, 62}));
    EXPECT_EQ(openFileCount(), before);
    // Records 2 to R give R - 1 walls.
    EXPECT_EQ(loaded().walls[0].size(), static_cast<std::size_t>(R - 1));

    restore();
    // The restored file still has the bad item, so error 6 is asked again; ignoring it lets
    // records 2 to R + 2 load, which is R + 1 walls.
    EXPECT_EQ(loadAnswering({{nullptr, Ignore}}), std::vector<std::int32_t>{6});
    EXPECT_EQ(loaded().walls[0].size(), static_cast<std::size_t>(R + 1));
    EXPECT_EQ(openFileCount(), before);
}

}  // namespace
