#pragma once

// Pictures of door and window panels, each stretched once over a fitting.

#include <cstdint>

#include "Bitmap.h"
#include "Drawing.h"

namespace appdir {

// How one leaf of a door or sliding fitting is made.
enum class Leaf {
    PanelDoor,    // stiles and rails round raised panels
    GlazedDoor,   // a panel door with glass in its upper half
    FlushDoor,    // a plain wooden face
    ToiletDoor,   // a flush door with a frosted slit
    Shoji,        // paper on a fine wooden lattice
    Yukimi,       // shoji with a glass lower part
    Lattice,      // open wooden bars
    Fusuma,       // papered panel with a round pull
    Louvre,       // slatted closet door
    FrostedGlass, // bathroom door: obscure glass in a light frame
    Pleats,       // accordion curtain
};

// Fills r with one leaf; `handleRight` puts its knob or pull on the right.
void paintLeaf(Bitmap& picture, Rect r, Leaf leaf, Rgb wood, bool handleRight, std::uint32_t seed);
// `leaves` leaves of one kind side by side across the whole picture.
void paintLeaves(Bitmap& picture, int leaves, Leaf leaf, Rgb wood, std::uint32_t seed);

// Aluminium sliding sashes with `panes` glass panes.
void paintSashes(Bitmap& picture, int panes);
// Side-hung glazed leaves (one or two) in an aluminium frame.
void paintCasements(Bitmap& picture, int leaves);
// One fixed pane.
void paintFixedPane(Bitmap& picture);
// Four narrow glazed folding leaves.
void paintFoldingGlass(Bitmap& picture);

// An entrance door; `design` (1 to 18) picks its colour and glazing.
void paintEntranceDoor(Bitmap& picture, int design);

}  // namespace appdir
