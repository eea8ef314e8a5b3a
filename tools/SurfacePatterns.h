#pragma once

// Repeating surface pictures: walls, roofs, ground and floors. Each paints the
// whole picture so that it tiles without a seam.

#include <cstdint>

#include "Bitmap.h"

namespace appdir {

// Horizontal boards with a shadow under each lap.
void paintSiding(Bitmap& picture, Rgb board, int boardHeight, std::uint32_t seed);
// Sprayed render: fine speckle over a soft mottle.
void paintRender(Bitmap& picture, Rgb base, std::uint32_t seed);
// Bricks in running bond.
void paintBrick(Bitmap& picture, Rgb brick, Rgb mortar, int brickWidth, int brickHeight, std::uint32_t seed);
// Rows of curved clay roof tiles.
void paintRoofTiles(Bitmap& picture, Rgb tile, std::uint32_t seed);
// Grass: short blades over a green mottle.
void paintGrass(Bitmap& picture, std::uint32_t seed);
// Cast concrete: grey mottle with small pores.
void paintConcrete(Bitmap& picture, std::uint32_t seed);
// Boards of wood with grain running along them; vertical boards when `upright`.
void paintWoodBoards(Bitmap& picture, Rgb wood, int boardWidth, bool upright, std::uint32_t seed);
// Square or oblong tiles between grout lines.
void paintTiles(Bitmap& picture, Rgb tile, Rgb grout, int tileWidth, int tileHeight, std::uint32_t seed);
// Stone slabs of uneven sizes.
void paintStoneSlabs(Bitmap& picture, Rgb stone, std::uint32_t seed);
// A straw mat: fine woven rush with a cloth border on two sides.
void paintTatami(Bitmap& picture, std::uint32_t seed);
// Wallpaper in one of four quiet styles (stripes, dots, weave, diamonds).
void paintWallpaper(Bitmap& picture, Rgb base, int style, std::uint32_t seed);
// Sheet flooring with a small marbled check.
void paintSheetFloor(Bitmap& picture, Rgb base, std::uint32_t seed);

}  // namespace appdir
