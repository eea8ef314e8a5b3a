/*
 * Checks how plan records and library index slots are decoded from bytes on disk. The tests write
 * files with the fixture writers, read back record 1 and compare the decoded fields, so writer and
 * reader must agree on the layout. Items, fields and slots count from 1 in the decoding functions,
 * and numbers outside their range raise a runtime error.
 */
#include "shell/PlanFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PlanWriter.h"
#include "platform/vb/Cp932.h"

namespace {

namespace fs = std::filesystem;

// Both limits are themselves valid: 1800 and 2010 are kept, while 1799 and 2011 turn into 1820.
TEST(PlanFiles, ModuleLengthsOutside1800To2010Read1820) {
    const std::pair<vb::Integer, vb::Integer> cases[] = {{1799, 1820}, {1800, 1800}, {1910, 1910}, {2010, 2010},
                                                         {2011, 1820}, {0, 1820},    {-1820, 1820}, {32767, 1820}};
    for (const auto& [stored, used] : cases) EXPECT_EQ(validModuleLen(stored), used) << stored;
}

TEST(PlanFiles, FieldsAreLittleEndianItemByItem) {
    fixtures::Record r;
    // The fixture counts from 0, so items[13][8] is item 14, field 9 for planField, the last one
    // it accepts. The negative value shows that the sign survives.
    r.items[13][8] = -2;
    r.items[0][0] = 0x1234;
    const fs::path file = fs::temp_directory_path() / ("planfields-" + std::to_string(::getpid()));
    fixtures::writeRecords(file.string(), {r});
    PlanRec rec{};
    vb::RecordFile::openExisting(file.string())->read(1, rec);
    fs::remove(file);
    // The low byte of 0x1234 comes first.
    EXPECT_EQ(rec[0], 0x34);
    EXPECT_EQ(planField(rec, 1, 1), 0x1234);
    EXPECT_EQ(planField(rec, 14, 9), -2);
    EXPECT_EQ(fieldOf(planItem(rec, 14), 9), -2);
    EXPECT_THROW(planField(rec, 15, 1), vb::RuntimeError);
    EXPECT_THROW(planField(rec, 1, 10), vb::RuntimeError);
}

class IndexSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("idxslot-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    PlanRec firstRecord() const {
        PlanRec rec{};
        vb::RecordFile::openExisting((dir / LibraryIndexName).string())->read(1, rec);
        return rec;
    }
    // Changes one byte of the written index.
    void patch(std::size_t offset, char byte) const {
        // Opened for reading as well as writing, since opening for output alone would empty the
        // index.
        std::fstream f(dir / LibraryIndexName, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(offset));
        f.put(byte);
    }
    fs::path dir;
};

TEST_F(IndexSlotTest, DecodesEverySlotField) {
    fixtures::LibraryEntry wide{.planNo = "木造家", .storeyCount = 2, .structKind = 3, .moduleLen = 1910,
                                .scaleCode = 3, .regDate = "990401", .planStar = true, .roofStar = false};
    fixtures::LibraryEntry plain{.planNo = "0012", .roofStar = true};
    fixtures::writeLibraryIndex(dir.string(), {wide, std::nullopt, plain, plain, plain, plain});
    // Slots count from 1, so an offset of three slot sizes is the first byte of slot 4.
    patch(3 * IdxSlotSize, ' ');  // slot 4 blank: free
    patch(4 * IdxSlotSize, '0');  // slot 5 "0": free whatever the rest holds
    const PlanRec rec = firstRecord();

    const IdxSlot s1 = indexSlot(rec, 1);
    EXPECT_TRUE(s1.inUse);
    EXPECT_EQ(vb::encodeCp932("木造家").size(), 6u) << "three full-width characters fill the field";
    // The name is padded by characters, not bytes: its three characters already fill the six
    // bytes, yet three blanks are added to make six characters.
    EXPECT_EQ(s1.planNo, "木造家   ");
    EXPECT_EQ(s1.storeyCount, 2);
    EXPECT_EQ(s1.structKind, 3);
    EXPECT_EQ(s1.moduleLen, 1910);
    EXPECT_EQ(s1.scaleCode, 3);
    EXPECT_EQ(s1.regDate, "990401");
    EXPECT_EQ(s1.marks.substr(0, 2), "10") << "a star in the floor-plan column only";

    const IdxSlot s3 = indexSlot(rec, 3);
    EXPECT_TRUE(s3.inUse);
    EXPECT_EQ(s3.planNo, "0012  ");
    EXPECT_EQ(s3.marks.substr(0, 2), "01");
    EXPECT_EQ(s3.marks.size(), 23u);

    // Slot 2 was written from an empty optional and must read as free.
    EXPECT_FALSE(indexSlot(rec, 2).inUse);
    EXPECT_FALSE(indexSlot(rec, 4).inUse);
    const IdxSlot s5 = indexSlot(rec, 5);
    EXPECT_FALSE(s5.inUse);
    // A free slot still decodes what its other bytes hold, so callers have to look at inUse before
    // they use the plan number.
    EXPECT_EQ(s5.planNo, "0012  ");
    EXPECT_TRUE(indexSlot(rec, 6).inUse);
    EXPECT_THROW(indexSlot(rec, 0), vb::RuntimeError);
    // An index record holds six slots, so 7 is the first number past the end.
    EXPECT_THROW(indexSlot(rec, 7), vb::RuntimeError);
}

}  // namespace
