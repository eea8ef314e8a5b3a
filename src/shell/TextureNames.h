#pragma once

#include <string>

// Slots 0..170 of the texture-name table; the last one is always empty.
inline constexpr int TextureSlotCount = 171;
// The folder below the program folder that holds the texture bitmaps.
inline constexpr const char* PartsFolder = "CG部品";

// The name of a slot's bitmap relative to the parts folder, beginning with "/";
// empty for slot 170 and for slots outside the table.
std::string textureRelativeName(int slot);
