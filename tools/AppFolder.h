#pragma once

// Fills a program folder with what the viewer needs beside its executable.

#include <filesystem>

namespace appdir {

// "DATA/": the library index and the sample plans.
void writeSampleData(const std::filesystem::path& programFolder);
// "CG部品/": a bitmap for every texture name, each drawn once.
void writeTextures(const std::filesystem::path& programFolder);

}  // namespace appdir
