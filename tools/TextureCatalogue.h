#pragma once

// Which picture each texture file of the parts folder gets, chosen by its
// folder and name, and how large it is drawn.

#include <string>

#include "Bitmap.h"

namespace appdir {

struct PictureSize {
    int width, height;
};

// The size of the picture drawn for a relative texture name such as
// "/外壁/壁08-1.bmp": door leaves are drawn tall, everything else square.
PictureSize textureSize(const std::string& relativeName);

// The picture for a relative texture name; throws for a folder it does not know.
Bitmap drawTexture(const std::string& relativeName);

}  // namespace appdir
