#pragma once

// A temporary data folder for loader tests, with the shared state started as
// at program start and DataPath(1) pointing at the folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PlanWriter.h"

namespace planfolder {

namespace fs = std::filesystem;
using fixtures::Int16;
using fixtures::Item;
using fixtures::Record;
using Records = std::vector<Record>;

// A record holding the given items in places 1, 2, ...
Record record(const std::vector<Item>& items);
// An item marked by `id` in field 1 (X1), of kind `kind` in field 5.
Item item(Int16 id, Int16 kind = 1);
// A roof line marked by `id` in field 1, with its line code in field 7.
Item roofLine(Int16 id, Int16 lineCode = 3);

// ".M1" header record: storey count, section ends per storey (up to 5 each), module length.
Record m1Header(Int16 storeys, std::vector<Int16> wallEnds, std::vector<Int16> symbolEnds,
                std::vector<Int16> roomEnds, Int16 moduleLen = 1820);
// ".M2" header record with the end of the roof-line section.
Record m2Header(Int16 roofEnd);

// What a load put into the plan tables: field 1 of every item, per storey.
struct Loaded {
    std::vector<std::vector<int>> walls, symbols, rooms;  // storeys 1..5
    std::vector<int> roofs;
    friend bool operator==(const Loaded&, const Loaded&) = default;
};
void PrintTo(const Loaded& loaded, std::ostream* os);
// An expectation: storey s (1-based) of each table gets the ids listed at s - 1.
Loaded expect(std::vector<std::vector<int>> walls, std::vector<std::vector<int>> symbols = {},
              std::vector<std::vector<int>> rooms = {}, std::vector<int> roofs = {});
Loaded loaded();

class PlanFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void writeM1(const std::string& base, const Records& records, std::size_t trailing = 0) const;
    void writeM2(const std::string& base, const Records& records) const;

    // Loads planNo; every error number asked is recorded and answered from
    // `answers` in turn, Leave once they run out.
    std::vector<std::int32_t> load(const std::string& planNo, const std::vector<int>& answers = {});

    fs::path dir;
};

// The number of file descriptors this process holds open.
std::size_t openFileCount();

}  // namespace planfolder
