/*
 * Turns positions given in modules into plan units and appends the resulting records to a storey
 * or a plan. StoreySketch fills the walls, rooms and symbols of its storey, and RoofSketch adds
 * roof lines tagged with its storey number. Both go through planUnits, so walls and roofs drawn
 * with the same origin line up. Pitch works out heights in millimetres that can be given to roof
 * points.
 */
#include "PlanSketch.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "shell/Codes.h"

namespace appdir {

namespace {

// Rounding to the nearest unit gives equal module positions the same integer, so lines that share
// a corner meet exactly: 1.5 modules from origin 960 is 960 + 1440 = 2400.
Int16 planUnits(double modules, int origin) { return static_cast<Int16>(origin + std::lround(modules * ModuleUnits)); }

}  // namespace

Int16 StoreySketch::at(double modules) const { return planUnits(modules, origin_); }

void StoreySketch::room(double x1, double y1, double x2, double y2, Int16 kind) {
    storey_.rooms.push_back({at(x1), at(y1), at(x2), at(y2), kind});
}

void StoreySketch::wallLine(double x1, double y1, double x2, double y2, std::vector<Opening> openings) {
    if (x1 != x2 && y1 != y2) throw std::invalid_argument("wall lines run along one axis");
    // One pair is already equal here, so swapping both only reverses the line.
    if (x1 > x2 || y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const bool alongX = y1 == y2;
    const double length = alongX ? x2 - x1 : y2 - y1;
    const auto point = [&](double along) { return std::pair{alongX ? x1 + along : x1, alongX ? y1 : y1 + along}; };
    const auto add = [&](double from, double to, Int16 code, Int16 fitting, Int16 open, Int16 head) {
        const auto [ax, ay] = point(from);
        const auto [bx, by] = point(to);
        storey_.walls.push_back({at(ax), at(ay), at(bx), at(by), code, fitting, open, head});
    };
    double done = 0;
    for (const Opening& o : openings) {
        // An opening may start where the last one ended, but may not overlap it or be empty.
        if (o.from < done || o.to <= o.from || o.to > length) throw std::invalid_argument("openings lie in order inside their line");
        // Fills the gap before an opening: a line of length 4 with an opening from 1 to 2 becomes
        // wall 0-1, opening 1-2 and wall 2-4.
        if (o.from > done) add(done, o.from, KabeKind::Wall, 0, 0, 0);
        add(o.from, o.to, o.kabeKind, o.fitSpec, o.openHeight, o.headHeight);
        done = o.to;
    }
    if (done < length) add(done, length, KabeKind::Wall, 0, 0, 0);
}

void StoreySketch::posts(std::initializer_list<std::pair<double, double>> corners) {
    for (const auto& [x, y] : corners) storey_.walls.push_back({at(x), at(y), at(x), at(y), KabeKind::Post});
}

void StoreySketch::pillar(double x, double y, Int16 kind, Int16 sizeX, Int16 sizeY) {
    // The sizes go into the fields that hold the fitting and open height of a wall piece.
    storey_.walls.push_back({at(x), at(y), at(x), at(y), kind, sizeX, sizeY});
}

void StoreySketch::furniture(double x1, double y1, double x2, double y2, Int16 kind, Int16 height1, Int16 height2) {
    storey_.symbols.push_back({at(x1), at(y1), at(x2), at(y2), kind, height1, height2});
}

void RoofSketch::face(const std::vector<RoofPoint>& corners, const std::vector<Int16>& kinds) {
    if (corners.size() < 3 || kinds.size() != corners.size()) throw std::invalid_argument("a roof face has a kind for each edge");
    // The modulo joins the last corner back to the first, closing the face.
    for (std::size_t i = 0; i < corners.size(); ++i) line(corners[i], corners[(i + 1) % corners.size()], kinds[i]);
}

void RoofSketch::line(RoofPoint a, RoofPoint b, Int16 kind) {
    const auto at = [&](double modules) { return planUnits(modules, origin_); };
    // Read from the plan at each call, so the plan needs its module length before any line is
    // drawn.
    const int moduleLen = plan_.moduleLen;
    plan_.roofLines.push_back({at(a.x), at(a.y), fixtures::heightCode(a.mm, moduleLen), at(b.x), at(b.y),
                               fixtures::heightCode(b.mm, moduleLen), kind, storey_});
}

int Pitch::at(double modulesIn) const {
    // With a wall line at 3000, slope 0.5 and modules of 910 mm, two modules in gives 3910 and one
    // module outside gives 2545.
    return static_cast<int>(std::lround(wallLineMm + slope * modulesIn * moduleLen));
}

}  // namespace appdir
