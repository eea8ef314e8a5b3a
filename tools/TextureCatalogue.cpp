/*
 * Picks and draws the picture for a texture from its name alone. drawTexture splits the name into
 * folder and stem, takes the size from textureSize, derives a seed from the stem and hands over to
 * a painter chosen by folder. Within a folder, words or exact codes in the stem select the
 * pattern, and the seed varies tones and noise. Several tests overlap, so their order is part of
 * the result. Malformed names and unknown folders end in std::invalid_argument.
 */
#include "TextureCatalogue.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "Drawing.h"
#include "FittingPatterns.h"
#include "SurfacePatterns.h"

namespace appdir {

namespace {

struct TextureName {
    std::string folder;  // e.g. "外壁"
    std::string stem;    // the file name without ".bmp"
};

// Turns "/外壁/壁08-1.bmp" into "外壁" and "壁08-1". The name must start with a slash, have a second one
// after the folder and contain ".bmp" after that.
TextureName split(const std::string& relativeName) {
    const std::size_t first = relativeName.find('/');
    // If there is no slash at all, first + 1 wraps round to 0; the test of `first` below still
    // rejects the name.
    const std::size_t second = relativeName.find('/', first + 1);
    const std::size_t dot = relativeName.rfind(".bmp");
    if (first != 0 || second == std::string::npos || dot == std::string::npos || dot < second)
        throw std::invalid_argument("not a texture name: " + relativeName);
    return {relativeName.substr(1, second - 1), relativeName.substr(second + 1, dot - second - 1)};
}

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

template <std::size_t N>
Rgb pick(const Rgb (&palette)[N], std::uint32_t seed) { return palette[seed % N]; }

// Leaves of an interior fitting: a digit in its name counts them, except a
// design number after "D" or on a toilet door; doors in pairs have two and
// sliding doors at least two.
int leafCount(const std::string& stem, int atLeast) {
    int leaves = 1;
    // Starting at 2 keeps stem[i - 1] valid and passes over the first two bytes.
    for (std::size_t i = 2; i < stem.size(); ++i) {
        if (stem[i] < '1' || stem[i] > '9') continue;
        if (stem[i - 1] != 'D' && !has(stem, "トイレ")) leaves = stem[i] - '0';
        // Only the first digit from 1 to 9 is looked at. In "SD12" the 1 follows a D and does not
        // count, and stopping here keeps the 2 from being taken as the number of leaves.
        break;
    }
    // The minimum of the rule can raise the count, and four is the upper limit: a 6 in the name
    // gives 4 leaves.
    return std::clamp(std::max(leaves, atLeast), 1, 4);
}

void drawInteriorFitting(Bitmap& picture, const std::string& stem, std::uint32_t seed) {
    static constexpr Rgb woods[] = {{182, 134, 86}, {140, 96, 58}, {206, 170, 122}, {110, 74, 48}};
    const Rgb wood = pick(woods, seed);
    struct Rule {
        std::string_view word;
        Leaf leaf;
        int atLeast;
    };
    static constexpr Rule rules[] = {
        {"両開", Leaf::PanelDoor, 2},  {"親子", Leaf::GlazedDoor, 2},   {"クラシック", Leaf::PanelDoor, 1},
        {"トイレ", Leaf::ToiletDoor, 1}, {"引違い", Leaf::FlushDoor, 2}, {"雪見", Leaf::Yukimi, 2},
        {"障子", Leaf::Shoji, 2},       {"書院", Leaf::Shoji, 2},       {"格子", Leaf::Lattice, 1},
        {"襖", Leaf::Fusuma, 2},         {"クローゼット", Leaf::Louvre, 2}, {"クロゼット", Leaf::Louvre, 2},
        {"パネルドア", Leaf::PanelDoor, 1}, {"アコーディオン", Leaf::Pleats, 1}, {"折戸", Leaf::Louvre, 2},
        {"浴", Leaf::FrostedGlass, 1},   {"フラッシュ", Leaf::FlushDoor, 1},
    };
    // The first matching word wins, so a name with both "両開" and "障子" gets panel doors. Put a more
    // specific word ahead of a general one.
    for (const Rule& rule : rules) {
        if (!has(stem, rule.word)) continue;
        const int leaves = leafCount(stem, rule.atLeast);
        if (leaves == 1) {
            // A mirrored pair of names ("右", "R") hangs the other way.
            const bool handleLeft = has(stem, "右") || stem.back() == 'R';
            // Only single leaves are mirrored by name; several leaves go to paintLeaves, which
            // takes no handle side.
            paintLeaf(picture, whole(picture), rule.leaf, wood, !handleLeft, seed);
        } else {
            paintLeaves(picture, leaves, rule.leaf, wood, seed);
        }
        return;
    }
    throw std::invalid_argument("no picture for the interior fitting " + stem);
}

void drawExteriorFitting(Bitmap& picture, const std::string& stem) {
    // The pane count is the single character right before "LC", so "4LC" gives 4; the name must
    // have a digit there.
    if (has(stem, "LC")) return paintSashes(picture, stem[stem.find("LC") - 1] - '0');
    if (has(stem, "ドア窓")) return paintCasements(picture, 1);
    if (has(stem, "両開")) return paintCasements(picture, 2);
    if (has(stem, "FIX")) return paintFixedPane(picture);
    if (has(stem, "折戸")) return paintFoldingGlass(picture);
    throw std::invalid_argument("no picture for the exterior fitting " + stem);
}

void drawGroundOrFloor(Bitmap& picture, const std::string& stem, std::uint32_t seed) {
    static constexpr Rgb sheets[] = {{196, 186, 168}, {176, 160, 136}, {200, 200, 194}, {160, 170, 176}};
    // Exact names come before the test for the "GL" prefix, which would otherwise turn GL041 and
    // GL071 into stone slabs.
    if (stem == "FL0108") return paintGrass(picture, seed);  // the ground round the house
    if (has(stem, "タタミ")) return paintTatami(picture, seed);
    if (stem.front() == 'D') return paintConcrete(picture, seed);
    if (stem == "GL041") return paintBrick(picture, {150, 74, 50}, {186, 178, 160}, 32, 16, seed);
    if (stem == "GL071") return paintTiles(picture, {176, 104, 70}, {150, 140, 128}, 32, 32, seed);
    if (stem.rfind("GL", 0) == 0) return paintStoneSlabs(picture, {150, 146, 136}, seed);
    // Every remaining name gets sheet flooring, so this folder has no error for an unknown stem.
    paintSheetFloor(picture, pick(sheets, seed), seed);
}

}  // namespace

PictureSize textureSize(const std::string& relativeName) {
    const std::string folder = split(relativeName).folder;
    // Only these two folders are drawn tall. An unknown folder still gets a size here; drawTexture
    // is what rejects it.
    if (folder == "内部建具" || folder == "玄関") return {64, 128};
    return {128, 128};
}

Bitmap drawTexture(const std::string& relativeName) {
    const TextureName name = split(relativeName);
    const PictureSize size = textureSize(relativeName);
    // The seed depends on the stem alone, so redrawing a texture picks the same palette entry.
    const std::uint32_t seed = seedOf(name.stem);
    Bitmap picture(size.width, size.height);
    const std::string& f = name.folder;
    const std::string& stem = name.stem;

    static constexpr Rgb woods[] = {{176, 128, 80}, {150, 100, 60}, {204, 164, 112}, {120, 80, 50}, {190, 150, 104}};
    static constexpr Rgb tiles[] = {{170, 204, 214}, {238, 236, 228}, {204, 196, 176}, {150, 156, 160}};
    static constexpr Rgb papers[] = {{236, 232, 220}, {240, 238, 232}, {230, 222, 204}, {226, 230, 226}};

    if (f == "外壁") {
        if (has(stem, "吹付")) paintRender(picture, {222, 206, 176}, seed);
        else paintSiding(picture, {196, 190, 178}, 16, seed);
    } else if (f == "屋根") {
        paintRoofTiles(picture, {84, 92, 104}, seed);
    } else if (f == "GL・FL") {
        drawGroundOrFloor(picture, stem, seed);
    } else if (f == "内部建具") {
        drawInteriorFitting(picture, stem, seed);
    } else if (f == "玄関") {
        // Reads the design number after the first hyphen, 12 for a stem ending in "-12". Without a
        // hyphen, npos + 1 is 0 and the whole stem is parsed; std::stoi throws if no number starts
        // there.
        paintEntranceDoor(picture, std::stoi(stem.substr(stem.find('-') + 1)));
    } else if (f == "外部建具") {
        drawExteriorFitting(picture, stem);
    } else if (f == "内壁") {
        // Paper tone and style both come from seed % 4, so each style has one fixed tone. Changing
        // the number of papers would break that pairing.
        paintWallpaper(picture, pick(papers, seed), static_cast<int>(seed % 4), seed);
    } else if (f == "タイル") {
        // Wall tiles are small; the floor tiles, whose names have one digit more, larger.
        const int size = stem.size() > 3 ? 32 : 16;
        // On a picture of 128 pixels this gives eight small or four large tiles per side, both
        // without a cut tile.
        paintTiles(picture, pick(tiles, seed), {120, 120, 116}, size, size, seed);
    } else if (f == "木目") {
        const bool panelling = stem == "2902";  // the one wood-clad wall
        paintWoodBoards(picture, pick(woods, seed), panelling ? 32 : 16, panelling, seed);
    } else {
        throw std::invalid_argument("no picture for the folder " + f);
    }
    return picture;
}

}  // namespace appdir
