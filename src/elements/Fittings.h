#pragma once

// The sliding fitting of an opening: a frame of head, sill and two jambs, one
// translucent pane finished with the fitting's panel picture, and, on exterior
// fittings whose code asks for it, the storm-shutter case beside the opening.
// Every piece goes coloured and placed into a new b.MGroup.

#include "platform/vb/Integer.h"

class ModelBuild;

// Tgfk: 0 exterior, else interior. X1 .. Y2: the opening's ends in tenth units
// (plan / 10, y negated). th: opening height and hi: head height above the
// ground, both mm. Mi: sash count. AT: frame size in tenth units. NA: the
// record's fitting number, the FitCode in its last two digits.
void Hiki(ModelBuild& b, vb::Integer Tgfk, float X1, float X2, float Y1, float Y2, vb::Integer th, vb::Integer hi,
          vb::Integer Mi, float AT, vb::Integer NA);
