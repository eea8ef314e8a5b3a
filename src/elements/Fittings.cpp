#include "elements/Fittings.h"

#include "elements/ElementMesh.h"
#include "elements/PanelFinish.h"
#include "elements/StormShutters.h"
#include "elements/WallBoxes.h"
#include "scene/ModelBuild.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

using vb::Integer;

constexpr int ExteriorFrameRow = 8;
constexpr int InteriorFrameRow = 9;
constexpr int StormShutterSetting = 18;
constexpr float PaneMaterialPower = 50;

// The box in MBuild moved to its place (local origin at (x1, y2) in tenth units) and appended to MGroup.
void placeInGroup(ModelBuild& b, float x1, float centre, float y2) {
    b.MBuild->translate(x1 / 10 - b.OrgX, centre, y2 / 10 - b.OrgZ);
    b.MGroup->addMeshBuilder(*b.MBuild, 0);
}

// A box over the segment (x1, y1)-(x2, y2) in tenth units, in a frame colour, placed.
void frameBox(ModelBuild& b, float x1, float x2, float y1, float y2, float h, float t, int row, float centre) {
    Sikaku(b, x1 / 10, x2 / 10, y1 / 10, y2 / 10, h, t);
    elements::colourRow(*b.MBuild, row);
    placeInGroup(b, x1, centre, y2);
}

// The panel number of the pane: an exterior sliding fitting of two to four sashes shows its sash picture.
Integer paneCode(Integer Tgfk, Integer Mi, Integer code) {
    if (Tgfk == 0 && code < FitCode::EntranceFirst && Mi >= 2 && Mi <= 4) return static_cast<Integer>(Mi - 1);
    return code;
}

Integer paneMirror(float X1, float X2, float Y1, float Y2) {
    if (X1 == X2) return Y1 < Y2 ? 1 : 0;
    return Y1 == Y2 && X1 < X2 ? 1 : 0;
}

}  // namespace

void Hiki(ModelBuild& b, Integer Tgfk, float X1, float X2, float Y1, float Y2, Integer th, Integer hi, Integer Mi,
          float AT, Integer NA) {
    const Shared& s = shared();
    b.MGroup = b.DxSup().CreateMeshBuilder();
    const Integer code = FitCode::of(NA);
    const Integer sill = vb::sub16(hi, th);
    const float middle = elements::sceneHeight(sill + th / 2.0);
    const float openHeight = elements::sceneHeight(th);
    const float bar = AT / 20;
    const int frameRow = Tgfk == 0 ? ExteriorFrameRow : InteriorFrameRow;

    frameBox(b, X1, X2, Y1, Y2, bar, bar, frameRow, elements::sceneHeight(hi) - AT / 40);
    frameBox(b, X1, X2, Y1, Y2, bar, bar, frameRow, elements::sceneHeight(sill) + AT / 40);
    frameBox(b, X1, X1, Y1, Y1, openHeight - bar, bar, frameRow, middle);
    frameBox(b, X2, X2, Y2, Y2, openHeight - bar, bar, frameRow, middle);

    Sikaku(b, X1 / 10, X2 / 10, Y1 / 10, Y2 / 10, openHeight - bar, AT / 40);
    elements::glassColour(b, elements::PlainGlassRow, elements::PlainOpacity);
    b.MBuild->setMaterial(b.DxSup().CreateMaterial(PaneMaterialPower));
    TAtext(b, Tgfk, paneCode(Tgfk, Mi, code), th, paneMirror(X1, X2, Y1, Y2));
    placeInGroup(b, X1, middle, Y2);

    if (Tgfk != 0 || s.SetVal(StormShutterSetting) != 1) return;
    const auto type = elements::amadoType(code);
    if (!type) return;
    const elements::ShutterCase c = elements::shutterCase(*type, X1, X2, Y1, Y2, Mi, AT);
    frameBox(b, c.C, c.D, c.A, c.B, openHeight - c.t, c.t, ExteriorFrameRow, middle);
}
