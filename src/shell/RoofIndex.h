#pragma once

// RoofIndex: the roof edges (YaneLineTbl) and roof pieces (YaneMenTbl) of one
// storey by their x extent, for the roof height queries asked for every wall.
// The roof code fills and checks it; it is made again whenever a roof table,
// its count or the storey changed.

#include "shell/ExtentIndex.h"

struct RoofIndex {
    ExtentIndex edges;
    ExtentIndex pieces;
};
