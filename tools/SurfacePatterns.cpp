/*
 * Paints surface pictures pixel by pixel from a base colour, a regular pattern and seeded noise.
 * Each painter first makes its Noise from the seed and the picture's size, then multiplies
 * brightness factors into the colour through shade. Painters with joints either fill the joint
 * colour first and lay the pieces over it, or darken the joint pixels as they go; borders, seams
 * and mottling come last because they lie over the rest. A unit such as a board or tile has to
 * divide the picture's size evenly, or it is cut off at the edge.
 */
#include "SurfacePatterns.h"

#include <cmath>

#include "Drawing.h"

namespace appdir {

namespace {

constexpr double Pi = 3.14159265358979323846;

Noise noiseFor(const Bitmap& picture, std::uint32_t seed) { return Noise(seed, picture.width(), picture.height()); }

// Grain lines that wander a little: a stripe pattern along `along`, bent by noise.
double grain(const Noise& noise, double along, double across, double pitch) {
    // `along` matters only through this bend; without it the lines would be straight. A pitch of 5
    // puts one line in every five pixels, and the result runs from 0 to 1.
    const double bend = noise.smooth(along, across, 16) * 6;
    return 0.5 + 0.5 * std::sin((across + bend) * 2 * Pi / pitch);
}

}  // namespace

void paintSiding(Bitmap& picture, Rgb board, int boardHeight, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    for (int y = 0; y < picture.height(); ++y) {
        // For a board 16 high, rows 0 to 13 fade from 1.12 to about 0.96 and rows 14 and 15 are
        // the shadow at 0.55.
        const int inBoard = y % boardHeight;
        // Light at the top of a board, darkening towards its lap, a shadow under it.
        const double f = inBoard >= boardHeight - 2 ? 0.55 : 1.12 - 0.2 * inBoard / boardHeight;
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = shade(board, f * (0.95 + 0.1 * noise.cloudy(x, y, 16)));
    }
    // Butt joints, staggered from board to board.
    for (int row = 0; row * boardHeight < picture.height(); ++row) {
        // The step of 37 pixels per row keeps joints of neighbouring boards apart, the noise makes
        // the step uneven, and the modulo brings the joint back into the picture.
        const int x = (row * 37 + static_cast<int>(noise.at(row, 0) * 20)) % picture.width();
        // The joint stops two rows short of the board's end, so the lap shadow runs on unbroken.
        fillRect(picture, {x, row * boardHeight, x + 1, (row + 1) * boardHeight - 2}, shade(board, 0.6));
    }
}

void paintRender(Bitmap& picture, Rgb base, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // One value per pixel gives the speckle: above 0.9 the pixel is darkened by 0.15,
            // below 0.1 it is lightened by 0.1, and between them only the soft mottle shows.
            const double speckle = noise.at(x, y);
            const double f = 0.92 + 0.12 * noise.cloudy(x, y, 32) + (speckle > 0.9 ? -0.15 : speckle < 0.1 ? 0.1 : 0);
            picture.at(x, y) = shade(base, f);
        }
}

void paintBrick(Bitmap& picture, Rgb brick, Rgb mortar, int brickWidth, int brickHeight, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    // Mortar goes down first; each brick is then drawn one pixel smaller on every side, which
    // leaves joints two pixels wide.
    fillRect(picture, whole(picture), mortar);
    for (int row = 0; row * brickHeight < picture.height(); ++row) {
        // Odd rows move right by half a brick, 16 pixels for a brick of 32. An even number of rows
        // is needed for the bond to carry on from the bottom edge to the top.
        const int offset = (row % 2) * brickWidth / 2;
        // Starting at -1 fills the half brick that the shift leaves open at the left. Bricks may
        // therefore reach past the picture's edges, and fillRect has to cope with that.
        for (int col = -1; col * brickWidth < picture.width(); ++col) {
            const Rect r{col * brickWidth + offset + 1, row * brickHeight + 1, (col + 1) * brickWidth + offset - 1,
                         (row + 1) * brickHeight - 1};
            // Adding 100 keeps the noise coordinate positive for column -1.
            fillRect(picture, r, shade(brick, 0.8 + 0.35 * noise.at(col + 100, row)));
        }
    }
    mottle(picture, whole(picture), noise, 8, 0.25);
}

void paintRoofTiles(Bitmap& picture, Rgb tile, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    // The picture must measure at least 8 pixels each way, or these sizes become zero and the
    // divisions below fail. Eight rows, an even number, let the half-tile shift carry on from
    // bottom to top.
    const int rowHeight = picture.height() / 8, tileWidth = picture.width() / 8;
    for (int y = 0; y < picture.height(); ++y) {
        const int row = y / rowHeight, inRow = y % rowHeight;
        const int offset = (row % 2) * tileWidth / 2;
        for (int x = 0; x < picture.width(); ++x) {
            // A tile is a half pipe: bright along its crown, dark in the troughs.
            const double across = double((x + offset) % tileWidth) / tileWidth;
            // Half a sine wave across the tile: 0.65 at its sides, rising to 1.15 in the middle.
            const double curve = 0.65 + 0.5 * std::sin(across * Pi);
            // The lower edge of each row throws a shadow on the row below.
            const double edge = inRow >= rowHeight - 3 ? 0.45 : 1.0 - 0.25 * inRow / rowHeight;
            picture.at(x, y) = shade(tile, curve * edge * (0.93 + 0.14 * noise.cloudy(x, y, 8)));
        }
    }
}

void paintGrass(Bitmap& picture, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    const Rgb green{88, 140, 52};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.at(x, y) = shade(green, 0.75 + 0.45 * noise.cloudy(x, y, 32));
    // Blades: short upright strokes, some lighter, some darker than the ground.
    for (int i = 0; i < picture.width() * picture.height() / 10; ++i) {
        // Each blade uses its number as one noise coordinate and a different second coordinate for
        // every property, so place, length and colour vary independently.
        const int x = static_cast<int>(noise.at(i, 1) * picture.width());
        const int y = static_cast<int>(noise.at(i, 2) * picture.height());
        const int length = 2 + static_cast<int>(noise.at(i, 3) * 4);
        const Rgb blade = noise.at(i, 4) > 0.5 ? Rgb{140, 190, 80} : Rgb{50, 95, 35};
        for (int k = 0; k < length; ++k) {
            // Adding the width before the modulo keeps px from going negative, and a blade that
            // crosses an edge continues on the opposite side.
            const int px = (x + (k * static_cast<int>(noise.at(i, 5) * 3 - 1)) / 3 + picture.width()) % picture.width();
            picture.at(px, (y + k) % picture.height()) = blade;
        }
    }
}

void paintConcrete(Bitmap& picture, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    const Rgb grey{168, 166, 160};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Only values above 0.985 become pores, so they stay sparse; they darken the mottle
            // instead of replacing it.
            const double pore = noise.at(x, y) > 0.985 ? 0.6 : 1.0;
            picture.at(x, y) = shade(grey, pore * (0.85 + 0.25 * noise.cloudy(x, y, 32)));
        }
    // The seam between two formwork panels.
    fillRect(picture, {0, picture.height() / 2, picture.width(), picture.height() / 2 + 1}, shade(grey, 0.75));
}

void paintWoodBoards(Bitmap& picture, Rgb wood, int boardWidth, bool upright, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    const int length = upright ? picture.height() : picture.width();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Swapping the axes here lets the rest of the loop serve both directions.
            const int along = upright ? y : x, across = upright ? x : y;
            const int board = across / boardWidth;
            // Boards end at staggered joints, and each board has its own tone.
            const int joint = (board * length * 3 / 7) % length;
            // Each board has two pieces of half the length, the second wrapping round the edge.
            // With length 128, board 1 has its joint at 54, so pixels 54 to 117 are piece 0 and
            // the others piece 1.
            const int piece = (along - joint + length) % length < length / 2 ? 0 : 1;
            const double tone = 0.82 + 0.3 * noise.at(board, piece + 50);
            // The shift by board and piece stops the grain from running on across a joint.
            const double lines = grain(noise, along, across + board * 13 + piece * 7, 5.0);
            double f = tone * (0.9 + 0.16 * lines);
            // Darkens the first pixel line of each board and both ends of its pieces; in the
            // example above these lie at 54 and 118.
            if (across % boardWidth == 0 || (along - joint + length) % (length / 2) == 0) f *= 0.55;
            picture.at(x, y) = shade(wood, f);
        }
}

void paintTiles(Bitmap& picture, Rgb tile, Rgb grout, int tileWidth, int tileHeight, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    // The grout shows wherever no tile covers it: tiles keep one pixel clear on each side, so
    // lines between them are two pixels wide.
    fillRect(picture, whole(picture), grout);
    for (int row = 0; row * tileHeight < picture.height(); ++row)
        for (int col = 0; col * tileWidth < picture.width(); ++col) {
            const Rect r{col * tileWidth + 1, row * tileHeight + 1, (col + 1) * tileWidth - 1, (row + 1) * tileHeight - 1};
            fillRect(picture, r, shade(tile, 0.9 + 0.18 * noise.at(col, row + 200)));
            bevel(picture, r, 1, true);
        }
    // Runs after the tiles are drawn so that it covers tiles and grout alike.
    mottle(picture, whole(picture), noise, 16, 0.08);
}

void paintStoneSlabs(Bitmap& picture, Rgb stone, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    const int w = picture.width(), rowHeight = picture.height() / 4;
    for (int y = 0; y < picture.height(); ++y) {
        const int row = y / rowHeight;
        // Each row is cut into four slabs at uneven places; the cut past the
        // right edge closes the slab that began at the left, so rows tile.
        int cuts[4];
        // For w = 128 the cuts start from 0, 32, 64 and 96. Noise from 0 to 1 moves them by at
        // most 21 pixels, less than their spacing, so they stay in rising order, as the search
        // below needs.
        for (int k = 0; k < 4; ++k) cuts[k] = (k * w / 4 + static_cast<int>(noise.at(row, k) * w / 6)) % w;
        for (int x = 0; x < w; ++x) {
            int slab = 0;
            bool joint = y % rowHeight == 0;
            for (int k = 0; k < 4; ++k) {
                // The last cut at or left of x wins, which is right only while the cuts rise.
                if (x >= cuts[k]) slab = k;
                joint = joint || x == cuts[k];
            }
            if (x < cuts[0]) slab = 3;
            picture.at(x, y) = joint ? shade(stone, 0.5) : shade(stone, 0.85 + 0.3 * noise.at(row, slab + 30));
        }
    }
    mottle(picture, whole(picture), noise, 8, 0.3);
}

void paintTatami(Bitmap& picture, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    const Rgb rush{176, 178, 112}, border{48, 62, 44};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The rush is woven across the mat: fine rows, every other one a little darker.
            const double weave = (y % 3 == 0 ? 0.86 : 1.0) * ((x / 2 + y) % 7 == 0 ? 0.95 : 1.0);
            // Where both weave conditions hold the factors multiply, 0.86 * 0.95, or about 0.82.
            picture.at(x, y) = shade(rush, weave * (0.9 + 0.15 * noise.cloudy(x, y, 16)));
        }
    // The border is laid over the finished weave, 8 pixels wide on a picture of 128.
    const int edge = picture.width() / 16;
    fillRect(picture, {0, 0, edge, picture.height()}, border);
    fillRect(picture, {picture.width() - edge, 0, picture.width(), picture.height()}, border);
    // Stitches two pixels long with gaps of two run down the middle of each border, at x = 4 and x
    // = 123 on a picture 128 wide.
    for (int y = 0; y < picture.height(); y += 4) {
        fillRect(picture, {edge / 2, y, edge / 2 + 1, y + 2}, shade(border, 1.6));
        fillRect(picture, {picture.width() - edge / 2 - 1, y, picture.width() - edge / 2, y + 2}, shade(border, 1.6));
    }
}

void paintWallpaper(Bitmap& picture, Rgb base, int style, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            double f = 0.96 + 0.06 * noise.cloudy(x, y, 8);
            // Any style number is accepted: 5 gives dots, and a negative remainder falls through
            // to the diamonds.
            switch (style % 4) {
                case 0: f *= (x % 8 < 2) ? 0.93 : 1.0; break;                                   // fine stripes
                // A squared distance below 5 from the centre of a 16-pixel cell makes a dot about
                // two pixels in radius.
                case 1: f *= ((x % 16 - 8) * (x % 16 - 8) + (y % 16 - 8) * (y % 16 - 8) < 5) ? 0.88 : 1.0; break;  // dots
                case 2: f *= ((x / 2 + y / 2) % 2 == 0) ? 0.95 : 1.03; break;                  // woven cloth
                // Pixels whose horizontal and vertical distances from the centre of a 32-pixel
                // cell add up to exactly 12 form a thin outline; (16, 4) is its top corner.
                default: f *= (std::abs((x % 32) - 16) + std::abs((y % 32) - 16) == 12) ? 0.86 : 1.0;  // diamonds
            }
            picture.at(x, y) = shade(base, f);
        }
}

void paintSheetFloor(Bitmap& picture, Rgb base, std::uint32_t seed) {
    const Noise noise = noiseFor(picture, seed);
    // The width sets the check both ways, and must be at least 4 to avoid dividing by zero.
    const int check = picture.width() / 4;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool dark = ((x / check) + (y / check)) % 2 == 0;
            // Veins follow the narrow band where the smooth noise passes through 0.5, which gives
            // thin winding lines instead of patches.
            const double vein = std::abs(noise.cloudy(x, y, 32) - 0.5) < 0.02 ? 0.8 : 1.0;
            picture.at(x, y) = shade(base, (dark ? 0.88 : 1.02) * vein * (0.95 + 0.08 * noise.cloudy(x, y, 8)));
        }
}

}  // namespace appdir
