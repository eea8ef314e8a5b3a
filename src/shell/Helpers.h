#pragma once

#include <string>
#include <utility>

#include "platform/vb/Integer.h"
#include "platform/vb/Value.h"

class WallEnds;

void SwapInt(vb::Integer& a, vb::Integer& b);
void SwapVar(vb::Value& a, vb::Value& b);

// Pulls the ends of a segment (roof-table units) in by d, keeping the pull only
// at an end that lies exactly on an end of a wall of the current storey.
void LineCut(vb::Single& x1, vb::Single& y1, vb::Single& x2, vb::Single& y2, vb::Single d);
// The same, the wall ends found through the index.
void LineCut(WallEnds& wallEnds, vb::Single& x1, vb::Single& y1, vb::Single& x2, vb::Single& y2, vb::Single d);

// 1 when path names a regular file that can be opened for reading, else 0.
int FileChk(const std::string& path);
