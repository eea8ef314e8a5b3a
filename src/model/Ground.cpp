/*
 * Measures the storey-1 rooms, puts the middle of their extent into OrgX and OrgZ, and lays a
 * single quad at y = 0 around them. The corners are relative to that origin, so it is set first.
 * The scan also moves shared state: Kai is left at 1 and ElmNo follows the room being read.
 */
#include "model/Ground.h"

#include "elements/ElementMesh.h"
#include "model/Assembly.h"
#include "model/SurfaceFinish.h"
#include "platform/vb/Integer.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

// The horizontal extent of the rooms in scene units; it starts at +-900 so
// that the start values take part.
struct Extent {
    float maxX = -900, minX = 900, maxZ = -900, minZ = 900;
    void widen(float x, float z) {
        if (x > maxX) maxX = x;
        if (x < minX) minX = x;
        if (z > maxZ) maxZ = z;
        if (z < minZ) minZ = z;
    }
};

Extent storey1Extent() {
    Shared& s = shared();
    Extent e;
    s.Kai = 1;
    // HeyaCnt is one more than the last room number, so a count of 1 means no rooms.
    const int rooms = s.HeyaCnt(1) - 1;
    for (int n = 1; n <= rooms; ++n) {
        s.ElmNo = static_cast<vb::Integer>(n);
        if (vb::abs16(s.HeyaTbl(5, 1, n)) > HeyaKind::StepSlabAbove) continue;
        // A stored 960 becomes 9.6 in x, and the plan's y turns into negative z, here -9.6.
        const float x1 = s.HeyaTbl(1, 1, n) / 100.0f, z1 = -(s.HeyaTbl(2, 1, n) / 100.0f);
        const float x2 = s.HeyaTbl(3, 1, n) / 100.0f, z2 = -(s.HeyaTbl(4, 1, n) / 100.0f);
        // The third corner passes through cint and so counts in whole scene units: 1234 gives 12.
        const float x3 = vb::cint(s.HeyaTbl(6, 1, n) / 100.0), z3 = vb::cint(-(s.HeyaTbl(7, 1, n) / 100.0));
        // The values are taken in corner order, x and z of each corner apart.
        const bool triangle = HeyaShape::isTriangle(s.HeyaTbl(8, 1, n));
        e.widen(x1, z1);
        e.widen(x2, z2);
        if (triangle) e.widen(x3, z3);
    }
    return e;
}

}  // namespace

void buildGround(Assembly& a) {
    Shared& s = shared();
    const Extent e = storey1Extent();
    // With no room counted the start values still give a centre of 0: -900 - (-1800) / 2.
    a.b.OrgX = e.maxX - (e.maxX - e.minX) / 2;
    a.b.OrgZ = e.maxZ - (e.maxZ - e.minZ) / 2;
    const float gx1 = e.minX - a.b.OrgX - 5, gx2 = e.maxX - a.b.OrgX + 5;
    const float gz1 = e.minZ - a.b.OrgZ - 5, gz2 = e.maxZ - a.b.OrgZ + 5;

    a.GroundMesh = a.dx.CreateMeshBuilder();
    rm::MeshBuilder& g = *a.GroundMesh;
    // The corners run clockwise seen from above in Direct3D's left-handed axes; reversing them
    // would turn the face over.
    g.addVertex(gx1, 0, gz1);
    g.addVertex(gx1, 0, gz2);
    g.addVertex(gx2, 0, gz2);
    g.addVertex(gx2, 0, gz1);
    a.dx.AddFace(a.GroundMesh, {0, 1, 2, 3});
    g.generateNormals(0, 0);

    if (auto texture = finishTexture(a.b, s.TexOn(5) == 1, s.TexName(5))) {
        g.setTexture(texture);
        planTextureCoordinates(g, 4);
    } else {
        elements::colourRow(g, 6);
    }
}

}  // namespace model
