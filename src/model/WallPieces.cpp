/*
 * Turns a wall record's line into meshes, dividing tenth units by 10 to get scene units. Walls go
 * to the structure through toStruct with the model origin already subtracted; boxes and beams are
 * built in MBuild, coloured, placed and only then copied into a group.
 */
#include "model/WallPieces.h"

#include "elements/ElementMesh.h"
#include "elements/RoomFinishedWalls.h"
#include "elements/WallBoxes.h"
#include "model/Assembly.h"
#include "shell/Shared.h"

namespace model {

bool wallMode() { return shared().SetVal(13) == 1; }

void sloped(Assembly& a, const WallRecord& r, double h1, double h2, double POH) {
    float H1 = static_cast<float>(h1 / 10), H2 = static_cast<float>(h2 / 10);
    Sikaku3(a.b, r.PX1 / 10, r.PX2 / 10, r.PY1 / 10, r.PY2 / 10, H1, H2, r.WallHalf / 10, r.PX1 / 10 - a.b.OrgX,
            static_cast<float>(POH), r.PY2 / 10 - a.b.OrgZ);
    a.toStruct();
}

// Here POH is the slab's mid-height, so a wall standing on the floor passes the floor plus half
// its height.
void level(Assembly& a, const WallRecord& r, double h, double POH) {
    Sikaku4(a.b, r.PX1 / 10, r.PX2 / 10, r.PY1 / 10, r.PY2 / 10, static_cast<float>(h / 10), r.WallHalf / 10,
            r.PX1 / 10 - a.b.OrgX, static_cast<float>(POH), r.PY2 / 10 - a.b.OrgZ);
    a.toStruct();
}

Box lineBox(const WallRecord& r, double h, double t) { return {r.PX1 / 10, r.PX2 / 10, r.PY1 / 10, r.PY2 / 10, h, t}; }

void colouredBox(Assembly& a, const Box& box, int row, float x, double y, float z, rm::MeshBuilder& group) {
    Sikaku(a.b, box.x1, box.x2, box.y1, box.y2, static_cast<float>(box.h), static_cast<float>(box.t));
    elements::colourRow(*a.b.MBuild, row);
    a.place(x, static_cast<float>(y), z);
    group.addMeshBuilder(*a.b.MBuild, 0);
}

// The box is centred on its y, hence top less BarHalf: with BarHalf 5 and top 300 it is 1 high,
// centred at 29.5, and ends at 30.
void beam(Assembly& a, const WallRecord& r, double top) {
    colouredBox(a, lineBox(r, r.BarHalf / 5, r.BarHalf / 10), 4, r.PX1 / 10, (top - r.BarHalf) / 10, r.PY2 / 10,
                *a.StructMesh);
}

}  // namespace model
