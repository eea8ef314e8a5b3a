/*
 * Paints doors, sliding screens and windows that fill a whole picture. paintLeaves() divides the
 * width among equal leaves, and paintLeaf() chooses the pattern of one from the helpers for wood,
 * panels, paper and knobs. The window painters start from an aluminium ground and lay frames,
 * glass and handles over it. Later layers cover earlier ones, while bevel() shades what is already
 * there, so the order of calls matters. The noise comes from a seed, so equal arguments give equal
 * pictures.
 */
#include "FittingPatterns.h"

#include <algorithm>
#include <cmath>

namespace appdir {

namespace {

constexpr Rgb Aluminium{150, 152, 150};
constexpr Rgb GlassTint{120, 160, 190};
constexpr Rgb Paper{238, 234, 220};

// Wood grain running the long way of r.
void woodFill(Bitmap& picture, Rect r, Rgb wood, const Noise& noise) {
    // A square counts as upright.
    const bool upright = r.height() >= r.width();
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const double along = upright ? y : x, across = upright ? x : y;
            // Shifts the grain lines sideways by up to 5 pixels. The coordinates are those of the
            // picture, not of r, so pieces filled with the same noise and direction continue one
            // grain.
            const double bend = noise.smooth(along, across, 16) * 5;
            // A line repeats about every 4.8 pixels, 2 pi / 1.3; the shade below then varies
            // between 0.88 and 1.06 of the wood.
            const double line = 0.5 + 0.5 * std::sin((across + bend) * 1.3);
            if (picture.contains(x, y)) picture.at(x, y) = shade(wood, 0.88 + 0.18 * line);
        }
}

void knob(Bitmap& picture, Rect r, bool right) {
    const double x = right ? r.x1 - r.width() * 0.14 : r.x0 + r.width() * 0.14;
    // The minimum radius keeps the knob visible on narrow leaves; a leaf 64 wide gets 3.2.
    fillDisc(picture, x, r.y0 + r.height() * 0.52, std::max(1.5, r.width() * 0.05), Rgb{200, 180, 90});
}

void panels(Bitmap& picture, Rect r, Rgb wood, int rows, bool glassTop, const Noise& noise) {
    woodFill(picture, r, wood, noise);
    const int stile = std::max(2, r.width() / 7);
    // One stile is set aside first, so that the last panel has wood below it too. A leaf of 70 by
    // 220 with 3 rows has stile 10 and row height 70: the panels span 10 to 70, 80 to 140 and 150
    // to 210.
    const int rowHeight = (r.height() - stile) / rows;
    for (int i = 0; i < rows; ++i) {
        const Rect p{r.x0 + stile, r.y0 + stile + i * rowHeight, r.x1 - stile, r.y0 + (i + 1) * rowHeight};
        if (glassTop && i == 0) {
            glass(picture, p, GlassTint);
        } else {
            fillRect(picture, p, shade(wood, 0.92));
            // The inset leaves a darker rim two pixels wide around the field.
            woodFill(picture, p.inset(2), shade(wood, 1.05), noise);
        }
        bevel(picture, p, 2, false);
    }
    bevel(picture, r, 1, true);
}

// Layers paper, optional glass, thin bars and a wooden edge, in that order, so the bars cross the
// glass and the edge covers their ends. The paper is written without clipping, so r must lie
// inside the picture.
void shoji(Bitmap& picture, Rect r, Rgb wood, Rect glassPart, const Noise& noise) {
    // Paper with a faint fibre, lit a little unevenly.
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) picture.at(x, y) = shade(Paper, 0.95 + 0.06 * noise.at(x, y) + 0.04 * noise.cloudy(x, y, 16));
    // A part of zero height means no glass.
    if (glassPart.height() > 0) glass(picture, glassPart, GlassTint);
    const Rgb bar = shade(wood, 1.1);
    const int cols = 3, rows = 8;
    for (int i = 1; i < cols; ++i) {
        // Multiplying before dividing spreads the remainder: a width of 64 puts the bars at 21 and
        // 42.
        const int x = r.x0 + i * r.width() / cols;
        woodFill(picture, {x, r.y0, x + 1, r.y1}, bar, noise);
    }
    for (int j = 1; j < rows; ++j) {
        const int y = r.y0 + j * r.height() / rows;
        woodFill(picture, {r.x0, y, r.x1, y + 1}, bar, noise);
    }
    const int edge = std::max(2, r.width() / 12);
    for (const Rect side : {Rect{r.x0, r.y0, r.x0 + edge, r.y1}, Rect{r.x1 - edge, r.y0, r.x1, r.y1}, Rect{r.x0, r.y0, r.x1, r.y0 + edge},
                            Rect{r.x0, r.y1 - edge, r.x1, r.y1}})
        woodFill(picture, side, bar, noise);
}

}  // namespace

// Fills r with one leaf. The noise repeats with the whole picture, not with the leaf, and some
// patterns write without clipping, so r must lie inside the picture.
void paintLeaf(Bitmap& picture, Rect r, Leaf leaf, Rgb wood, bool handleRight, std::uint32_t seed) {
    const Noise noise(seed, picture.width(), picture.height());
    const int edge = std::max(2, r.width() / 12);
    switch (leaf) {
        case Leaf::PanelDoor:
        case Leaf::GlazedDoor:
            panels(picture, r, wood, 3, leaf == Leaf::GlazedDoor, noise);
            knob(picture, r, handleRight);
            break;
        case Leaf::FlushDoor:
        case Leaf::ToiletDoor:
            woodFill(picture, r, wood, noise);
            if (leaf == Leaf::ToiletDoor) {
                // Takes the middle fifth of the width, from 1/8 to 3/8 of the height: a leaf 60
                // wide gets a slit from 24 to 36.
                const Rect slit{r.x0 + r.width() * 2 / 5, r.y0 + r.height() / 8, r.x1 - r.width() * 2 / 5, r.y0 + r.height() * 3 / 8};
                fillRect(picture, slit, Rgb{215, 222, 226});
                bevel(picture, slit, 1, false);
            }
            bevel(picture, r, 1, true);
            knob(picture, r, handleRight);
            break;
        case Leaf::Shoji:
            shoji(picture, r, wood, {0, 0, 0, 0}, noise);
            break;
        case Leaf::Yukimi:
            // The glass runs from 5/8 to 7/8 of the height, so its edges fall on two of the
            // horizontal bars, which stand at eighths.
            shoji(picture, r, wood, {r.x0, r.y0 + r.height() * 5 / 8, r.x1, r.y0 + r.height() * 7 / 8}, noise);
            break;
        case Leaf::Lattice:
            fillRect(picture, r, shade(wood, 0.35));
            // At width 64 the slats are 4 wide and start every 8 pixels. The last may run into the
            // edge, where the frame drawn afterwards hides it.
            for (int x = r.x0 + edge; x < r.x1 - edge; x += std::max(3, r.width() / 8))
                woodFill(picture, {x, r.y0, x + std::max(1, r.width() / 16), r.y1}, wood, noise);
            frameRect(picture, r, edge, wood);
            break;
        // The clamp leaves areas of pure colour: noise below about 0.31 gives the first, above
        // about 0.94 the second, with a blend between.
        case Leaf::Fusuma: {
            // Patterned paper: soft clouds of a second colour.
            for (int y = r.y0; y < r.y1; ++y)
                for (int x = r.x0; x < r.x1; ++x)
                    picture.at(x, y) = mix(Rgb{226, 216, 190}, Rgb{170, 186, 160}, std::clamp(noise.cloudy(x, y, 16) * 1.6 - 0.5, 0.0, 1.0));
            frameRect(picture, r, std::max(1, edge / 2), Rgb{60, 40, 30});
            const double px = handleRight ? r.x1 - r.width() * 0.16 : r.x0 + r.width() * 0.16;
            fillDisc(picture, px, r.y0 + r.height() * 0.5, std::max(2.0, r.width() * 0.07), Rgb{90, 70, 40});
            // The smaller, darker disc goes on top, leaving a ring of the first around it.
            fillDisc(picture, px, r.y0 + r.height() * 0.5, std::max(1.0, r.width() * 0.04), Rgb{40, 30, 20});
            break;
        }
        case Leaf::Louvre:
            woodFill(picture, r, wood, noise);
            for (int y = r.y0 + edge; y < r.y1 - edge; y += 4) fillRect(picture, {r.x0 + edge, y, r.x1 - edge, y + 1}, shade(wood, 0.55));
            frameRect(picture, r, edge, shade(wood, 1.1));
            knob(picture, r, handleRight);
            break;
        case Leaf::FrostedGlass:
            for (int y = r.y0; y < r.y1; ++y)
                for (int x = r.x0; x < r.x1; ++x) picture.at(x, y) = shade(Rgb{214, 224, 230}, 0.9 + 0.15 * noise.at(x, y));
            frameRect(picture, r, edge, Rgb{235, 235, 232});
            bevel(picture, r.inset(edge), 1, false);
            knob(picture, r, handleRight);
            break;
        case Leaf::Pleats:
            for (int y = r.y0; y < r.y1; ++y)
                for (int x = r.x0; x < r.x1; ++x) {
                    // A fold is 6 pixels wide and is counted from the leaf's own left side, where
                    // it starts at its darkest, 0.75.
                    const double fold = 0.75 + 0.35 * std::abs(std::sin((x - r.x0) * 3.14159 / 6));
                    picture.at(x, y) = shade(Rgb{214, 204, 186}, fold * (0.95 + 0.08 * noise.at(x, y)));
                }
            fillRect(picture, {r.x0, r.y0, r.x1, r.y0 + edge}, Aluminium);  // the track it hangs from
            knob(picture, r, handleRight);
            break;
    }
}

void paintLeaves(Bitmap& picture, int leaves, Leaf leaf, Rgb wood, std::uint32_t seed) {
    const int w = picture.width(), h = picture.height();
    for (int i = 0; i < leaves; ++i) {
        // Handles meet in the middle: left leaves pull on the right, right ones on the left.
        const bool handleRight = leaves == 1 ? true : i < leaves / 2;
        // Computing both sides from i leaves no gap: 3 leaves on 100 pixels span 0 to 33, 33 to 66
        // and 66 to 100. Adding i to the seed gives neighbouring leaves different grain.
        paintLeaf(picture, {i * w / leaves, 0, (i + 1) * w / leaves, h}, leaf, wood, handleRight, seed + i);
    }
}

void paintSashes(Bitmap& picture, int panes) {
    const int w = picture.width(), h = picture.height();
    fillRect(picture, whole(picture), Aluminium);
    const int frame = std::max(3, w / 32);
    for (int i = 0; i < panes; ++i) {
        // Neighbouring sashes run in two tracks, so their stiles overlap a little.
        const Rect sash{i * w / panes + frame / 2, frame, (i + 1) * w / panes - frame / 2, h - frame};
        // Even sashes are lighter and odd ones darker, which sets the two tracks apart.
        frameRect(picture, sash, frame, shade(Aluminium, i % 2 ? 0.85 : 1.1));
        glass(picture, sash.inset(frame), GlassTint);
        // Even sashes have the grip on their right stile and odd ones on their left, so the grips
        // of a pair face each other. With 2 panes on 128 pixels they stand at 59 and 68.
        const int grip = i % 2 ? sash.x0 + frame / 2 : sash.x1 - frame / 2 - 1;
        fillRect(picture, {grip, h / 2 - h / 16, grip + 1, h / 2 + h / 16}, Rgb{60, 60, 60});
    }
    bevel(picture, whole(picture), 2, false);
}

void paintCasements(Bitmap& picture, int leaves) {
    const int w = picture.width(), h = picture.height();
    fillRect(picture, whole(picture), Aluminium);
    const int frame = std::max(3, w / 24);
    for (int i = 0; i < leaves; ++i) {
        const Rect leaf{i * w / leaves + frame / 2, frame / 2, (i + 1) * w / leaves - frame / 2, h - frame / 2};
        frameRect(picture, leaf, frame, shade(Aluminium, 1.08));
        glass(picture, leaf.inset(frame), GlassTint);
        // A single leaf and the first of several have the handle on the right, the others on the
        // left.
        const bool right = leaves == 1 || i == 0;
        // Either way the handle, two pixels wide, stands on the glass one pixel clear of the
        // frame.
        const int x = right ? leaf.x1 - frame - 3 : leaf.x0 + frame + 1;
        fillRect(picture, {x, h / 2 - h / 20, x + 2, h / 2 + h / 20}, Rgb{50, 50, 50});
    }
    bevel(picture, whole(picture), 2, false);
}

void paintFixedPane(Bitmap& picture) {
    fillRect(picture, whole(picture), Aluminium);
    const int frame = std::max(3, picture.width() / 24);
    glass(picture, whole(picture).inset(frame), GlassTint);
    // The bevel comes after the glass, because it darkens and lightens the pane's own border
    // pixels.
    bevel(picture, whole(picture).inset(frame), 2, false);
}

void paintFoldingGlass(Bitmap& picture) {
    paintCasements(picture, 4);
    // Hinge lines between the pairs that fold together.
    const int w = picture.width(), h = picture.height();
    // Marks the joints at 1/4 and 3/4 of the width and leaves the middle one plain; at width 128
    // the lines cover 31 to 32 and 95 to 96.
    for (int i = 1; i < 4; i += 2) fillRect(picture, {i * w / 4 - 1, 0, i * w / 4 + 1, h}, Rgb{80, 80, 80});
}

void paintEntranceDoor(Bitmap& picture, int design) {
    static constexpr Rgb tones[] = {{92, 58, 34}, {150, 104, 62}, {60, 44, 36}, {196, 170, 130}, {120, 122, 118}, {230, 226, 214}};
    // Designs count from 1, and a smaller number would index outside the table. Design 9 gives 8 %
    // 6 = 2, the third tone, and below 8 / 6 = 1, the sliding pair. From 19 on, tone and family
    // repeat with a different seed.
    const Rgb wood = tones[(design - 1) % 6];
    const std::uint32_t seed = seedOf("entrance") + static_cast<std::uint32_t>(design);
    const Noise noise(seed, picture.width(), picture.height());
    const int w = picture.width(), h = picture.height();
    const int style = ((design - 1) / 6) % 3;  // three families of six colours
    if (style == 1) {
        // A pair of sliding leaves with fine bars over frosted glass.
        for (int i = 0; i < 2; ++i) {
            const Rect leaf{i * w / 2, 0, (i + 1) * w / 2, h};
            fillRect(picture, leaf, Rgb{214, 220, 222});
            // The bars are 2 wide with gaps of 2; one that reaches into the leaf's edge is covered
            // by the frame drawn next.
            for (int x = leaf.x0 + 3; x < leaf.x1 - 3; x += 4) woodFill(picture, {x, 3, x + 2, h - 3}, wood, noise);
            frameRect(picture, leaf, 3, wood);
        }
        return;
    }
    woodFill(picture, whole(picture), wood, noise);
    // The third family keeps the right quarter of the picture free for the side light.
    const Rect door = style == 0 ? whole(picture) : Rect{0, 0, w * 3 / 4, h};
    // A tall glass slit beside the handle, and for the third family a side light.
    const Rect slit{door.x0 + door.width() / 5, h / 8, door.x0 + door.width() / 5 + std::max(3, door.width() / 8), h * 7 / 8};
    glass(picture, slit, GlassTint);
    bevel(picture, slit, 1, false);
    // Thin grooves at steps of an eighth of the height, on the half away from the glass slit.
    for (int y = h / 8; y < h * 7 / 8; y += h / 8) fillRect(picture, {door.x0 + door.width() / 2, y, door.x1 - 4, y + 1}, shade(wood, 0.7));
    bevel(picture, door, 2, true);
    fillRect(picture, {door.x1 - door.width() / 6, h * 2 / 5, door.x1 - door.width() / 6 + 2, h * 3 / 5}, Rgb{210, 200, 170});
    if (style == 2) {
        const Rect side{door.x1 + 2, 4, w - 2, h - 4};
        glass(picture, side, GlassTint);
        // The glass was inset by 4 at top and bottom and this frame is 2 wide, so a strip of wood
        // stays visible between them.
        frameRect(picture, {door.x1, 0, w, h}, 2, shade(wood, 0.8));
    }
}

}  // namespace appdir
