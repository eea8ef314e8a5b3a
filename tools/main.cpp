// Makes the viewer's program folder: sample plans, texture bitmaps.
// Usage: mrn3d_make_appdir PROGRAM_FOLDER

#include <exception>
#include <iostream>

#include "AppFolder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "mrn3d_make_appdir") << " PROGRAM_FOLDER\n";
        return 2;
    }
    try {
        appdir::writeSampleData(argv[1]);
        appdir::writeTextures(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "mrn3d_make_appdir: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
