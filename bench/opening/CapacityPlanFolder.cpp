// Writes the capacity plan (every plan table full) as a plan folder the
// program can open: its ".M1" and ".M2" files and a library index listing it.
// Usage: capacity_plan_folder FOLDER
//   then: Mrn3d FOLDER\CAP001, or "ファイル選択" on FOLDER.

#include <exception>
#include <filesystem>
#include <iostream>

#include "BlockPlan.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "capacity_plan_folder") << " FOLDER\n";
        return 2;
    }
    try {
        const std::string folder = argv[1];
        std::filesystem::create_directories(folder);
        fixtures::writePlan(folder, "CAP001", fixtures::capacityPlan());
        fixtures::LibraryEntry entry;
        entry.planNo = "CAP001";
        entry.storeyCount = 5;
        fixtures::writeLibraryIndex(folder, {entry});
    } catch (const std::exception& e) {
        std::cerr << "capacity_plan_folder: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
