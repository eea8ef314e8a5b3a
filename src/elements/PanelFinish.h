#pragma once

// Finishes the panel box in b.MBuild (as Sikaku builds it) of a door or window
// fitting: the plain glass colour, or the fitting's picture stretched once over
// the panel. Builds, places and merges nothing.

#include "platform/vb/Integer.h"

class ModelBuild;

// TGA1: 0 exterior, else interior. A2: the panel code (interior FitCode,
// entrance FitCode 81..98 or ExtPanel number). A3: opening height in mm, picks
// the panel row. A4: non-zero mirrors the picture left to right.
void TAtext(ModelBuild& b, vb::Integer TGA1, vb::Integer A2, vb::Integer A3, vb::Integer A4);
