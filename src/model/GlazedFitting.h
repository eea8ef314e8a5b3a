#pragma once

// The frame and glass pane of a glazed fitting over a record's line (after
// LineCut), and GlassPanel, the panel finish chosen for a pane. Shared by the
// glazed and double-leaf openings and the wall chains.

#include "model/WallRecord.h"

namespace model {

struct Assembly;

// Head bar, sill bar, the two jambs and, when asked, an upright centre bar,
// in colour row 8 (exterior) or 9 (interior), into FitMesh. The opening runs
// from HeadHeight - OpenHeight to HeadHeight above the storey floor.
void buildFrame(Assembly& a, const WallRecord& r, vb::Integer interiorFlag, bool centreBar);

// The translucent pane finished by GlassPanel, into FitMesh.
void buildPane(Assembly& a, const WallRecord& r, vb::Integer interiorFlag);

// The panel picture of the pane in MBuild, chosen from the fitting and the kind of record ElmNo.
void GlassPanel(Assembly& a, vb::Integer interiorFlag, vb::Integer fitSpec, vb::Integer openHeight);

}  // namespace model
