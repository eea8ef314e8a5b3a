/*
 * Checks reading 256-byte records, numbered from 1, from files the fixture writes. Each byte holds
 * its record's number, so the content shows which record was read.
 */
#include "platform/vb/RecordFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/vb/RuntimeError.h"

namespace {

namespace fs = std::filesystem;

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and TearDown empties the place for the next
        // test.
        dir = fs::temp_directory_path() / ("recordfile-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, std::size_t bytes) {
        const fs::path p = dir / name;
        std::ofstream out(p, std::ios::binary);
        for (std::size_t i = 0; i < bytes; ++i) out.put(static_cast<char>(i / 256 + 1));
        return p.string();
    }
    fs::path dir;
};

TEST_F(RecordFileTest, CountsWholeRecordsOnlyAndReadsByNumber) {
    // 700 bytes are two whole records and 188 bytes left over, which do not count.
    auto file = vb::RecordFile::openExisting(write("a.M1", 700));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->recordCount(), 2);
    vb::RecordFile::Record r{};
    file->read(2, r);
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(r[255], 2);
    // The nines make sure that the zero found afterwards was written by the failed read.
    r.fill(9);
    EXPECT_THROW(file->read(3, r), vb::RuntimeError);
    EXPECT_EQ(r[0], 0) << "a failed read leaves a cleared record";
}

TEST_F(RecordFileTest, MissingPathsAndFoldersHoldNoFile) {
    EXPECT_FALSE(vb::RecordFile::openExisting((dir / "missing.M1").string()));
    EXPECT_FALSE(vb::RecordFile::openExisting((dir / "no" / "such.M1").string()));
    // A folder exists but is not a file that can be opened.
    EXPECT_FALSE(vb::RecordFile::openExisting(dir.string()));
    EXPECT_FALSE(vb::RecordFile::openExisting(""));
    EXPECT_FALSE(vb::RecordFile::isRegularFile(dir.string()));
    EXPECT_TRUE(vb::RecordFile::isRegularFile(write("b", 1)));
}

}  // namespace
