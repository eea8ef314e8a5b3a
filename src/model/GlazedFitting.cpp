/*
 * Builds the frame bars and the glass pane of an opening and appends them to FitMesh. Both take
 * their heights from levels(), so frame and pane stay matched. The pane also goes through
 * GlassPanel, which chooses a panel code for TAtext; that choice reads Kai and ElmNo from the
 * shared state, so they must still name the record being built.
 */
#include "model/GlazedFitting.h"

#include <optional>

#include "elements/ElementMesh.h"
#include "elements/PanelFinish.h"
#include "elements/WallBoxes.h"
#include "model/Assembly.h"
#include "model/Units.h"
#include "model/WallPieces.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

using vb::Integer;

// Heights of the opening in scene units: the head, the sill and the middle.
struct OpeningLevels {
    // F is half of the wall's half thickness; it sizes both the bars and the pane.
    double head, sill, middle, open, F;
};

OpeningLevels levels(const WallRecord& r) {
    const double base = r.KaiBase / 10;
    // The middle is the sill plus half the opening: head 2000 and opening 1200 give 800 + 600 =
    // 1400 before conversion.
    const double middle = tenths(vb::sub16(r.HeadHeight, r.OpenHeight) + r.OpenHeight / 2.0) / 10;
    return {base + tenths(r.HeadHeight) / 10, base + tenths(vb::sub16(r.HeadHeight, r.OpenHeight)) / 10, base + middle,
            tenths(r.OpenHeight) / 10, r.WallHalf / 20.0};
}

// The exterior panel of a record kind; none for the kinds without one.
std::optional<Integer> exteriorPanel(Integer kind, Integer fitSpec) {
    switch (kind) {
        case KabeKind::DoorWindow: return FitCode::variant(fitSpec) > 1 ? Integer{5} : Integer{4};
        case KabeKind::DoubleLeaf: return Integer{8};
        case KabeKind::Fix: return Integer{6};
        case KabeKind::FoldingDoor: return Integer{7};
        default: return std::nullopt;
    }
}

}  // namespace

void buildFrame(Assembly& a, const WallRecord& r, Integer interiorFlag, bool centreBar) {
    const OpeningLevels l = levels(r);
    const int row = interiorFlag == 0 ? 8 : 9;
    const float x1 = r.PX1 / 10, x2 = r.PX2 / 10, y1 = r.PY1 / 10, y2 = r.PY2 / 10;
    rm::MeshBuilder& fit = *a.FitMesh;
    colouredBox(a, lineBox(r, l.F, l.F), row, x1, l.head - l.F, y2, fit);
    colouredBox(a, lineBox(r, l.F, l.F), row, x1, l.sill + l.F, y2, fit);
    colouredBox(a, {x1, x1, y1, y1, l.open - l.F, l.F}, row, x1, l.middle, y1, fit);
    colouredBox(a, {x2, x2, y2, y2, l.open - l.F, l.F}, row, x2, l.middle, y2, fit);
    if (centreBar) {
        const float xm = (r.PX1 + r.PX2) / 20, ym = (r.PY1 + r.PY2) / 20;
        colouredBox(a, {xm, xm, ym, ym, l.open - l.F, l.F}, row, xm, l.middle, ym, fit);
    }
}

// Sikaku has to come first because it replaces MBuild. Its prism is centred on y = 0 and is F
// shorter than the opening, so placing it at the middle leaves F / 2 free at the sill and at the
// head.
void buildPane(Assembly& a, const WallRecord& r, Integer interiorFlag) {
    const OpeningLevels l = levels(r);
    Sikaku(a.b, r.PX1 / 10, r.PX2 / 10, r.PY1 / 10, r.PY2 / 10, static_cast<float>(l.open - l.F),
           static_cast<float>(l.F));
    elements::glassColour(a.b, elements::PlainGlassRow, elements::PlainOpacity);
    a.b.MBuild->setMaterial(a.dx.CreateMaterial(50));
    GlassPanel(a, interiorFlag, r.FitSpec, r.OpenHeight);
    a.place(r.PX1 / 10, static_cast<float>(l.middle), r.PY2 / 10);
    a.toFit();
}

void GlassPanel(Assembly& a, Integer interiorFlag, Integer fitSpec, Integer openHeight) {
    const Shared& s = shared();
    const int kai = s.Kai, n = s.ElmNo;
    Integer panel = FitCode::of(fitSpec);
    // With flag 0, a code below EntranceFirst is replaced by the panel of the record's kind; a
    // kind without one returns here, and the pane keeps the plain glass set before the call.
    if (interiorFlag == 0 && panel < FitCode::EntranceFirst) {
        const auto exterior = exteriorPanel(KabeKind::of(s.KabeTbl(5, kai, n)), fitSpec);
        if (!exterior) return;
        panel = *exterior;
    }
    const Integer X1 = s.KabeTbl(1, kai, n), Y1 = s.KabeTbl(2, kai, n);
    const Integer X2 = s.KabeTbl(3, kai, n), Y2 = s.KabeTbl(4, kai, n);
    // Set for an axis-parallel line drawn towards the smaller coordinate: (100, 500)-(100, 200)
    // gives 1, its reverse 0, and an oblique line gives 0 either way.
    const Integer mirror = (X1 == X2 && Y1 > Y2) || (Y1 == Y2 && X1 > X2) ? 1 : 0;
    TAtext(a.b, interiorFlag, panel, openHeight, mirror);
}

}  // namespace model
