#pragma once

#include <QString>

struct Shared;

// The main window's heights line of the loaded plan: the foundation height,
// then the beam height of every storey that has rooms, e.g.
// "基礎 500mm    1階桁高 3000mm    2階桁高 6000mm".
QString heightsLine(const Shared& s);
