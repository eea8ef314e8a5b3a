/*
 * Computes face normals, triangles and bounding boxes for a mesh. prepareMesh copies each face's
 * points, takes their Newell normal, and fans the face from its first corner if it is convex;
 * otherwise triangulatePolygon flattens it to 2D and clips ears. The normal passed between these
 * steps is the unnormalized one, because its length sets the tolerance for nearly straight
 * corners. Vertex and corner indices are used unchecked, so they must be in range.
 */
#include "platform/rm/core/PreparedMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rm {

namespace {

struct Point2 {
    double x, y;
};

// Twice the signed area of a, b, c, positive when they turn from the first axis towards the
// second: (0,0), (1,0), (0,1) gives 1.
double turn(Point2 a, Point2 b, Point2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The plane a polygon is flattened into: the coordinate along which the normal
// is largest is dropped; the sign says how the remaining two axes are oriented
// relative to the normal.
enum class Plane { XY, YZ, ZX };

// Dropping the largest component keeps the flattened outline from collapsing to a line. The axis
// pairs are cyclic (xy, yz, zx), so an outline's turning sense matches the sign of the dropped
// component. A zero normal gives XY and +1.
Plane planeOf(Vector n, double& sign) {
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (az >= ax && az >= ay) {
        sign = n.z >= 0 ? 1.0 : -1.0;
        return Plane::XY;
    }
    if (ax >= ay) {
        sign = n.x >= 0 ? 1.0 : -1.0;
        return Plane::YZ;
    }
    sign = n.y >= 0 ? 1.0 : -1.0;
    return Plane::ZX;
}

Point2 project(const Vector& p, Plane plane) {
    switch (plane) {
        case Plane::XY: return {p.x, p.y};
        case Plane::YZ: return {p.y, p.z};
        case Plane::ZX: break;
    }
    return {p.z, p.x};
}

// Points on an edge count as inside, so a corner touching the cut also blocks an ear.
bool insideTriangle(Point2 p, Point2 a, Point2 b, Point2 c, double sign) {
    return sign * turn(a, b, p) >= 0 && sign * turn(b, c, p) >= 0 && sign * turn(c, a, p) >= 0;
}

// Newell's normal of the outline through point(0) .. point(n - 1).
template <class PointAt>
Vector newellNormal(std::size_t n, PointAt point) {
    // Summing over all edges gives a usable normal for concave or slightly bent outlines, where
    // one corner's cross product could point the wrong way. For a flat outline that does not cross
    // itself the length is twice the area.
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector a = point(i);
        const Vector b = point(i + 1 == n ? 0 : i + 1);
        nx += (double(a.y) - b.y) * (double(a.z) + b.z);
        ny += (double(a.z) - b.z) * (double(a.x) + b.x);
        nz += (double(a.x) - b.x) * (double(a.y) + b.y);
    }
    return {static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz)};
}

// A polygon flattened into the plane of its normal, with the orientation of
// the normal: ours (a front face seen from its front) turns with the sign of
// the normal's dominant component; corners against it are reflex.
struct Flattened {
    Plane plane = Plane::XY;
    double sign = 1.0;
    double eps = 0;
};

Flattened flatten(Vector normal) {
    Flattened f;
    f.plane = planeOf(normal, f.sign);
    const double scale = std::fabs(normal.x) + std::fabs(normal.y) + std::fabs(normal.z);
    // The tolerance grows with the face's area: a unit square has a normal of length 2 and, lying
    // in an axis plane, an eps of 2e-9.
    f.eps = 1e-9 * scale;
    return f;
}

}  // namespace

Vector polygonNormal(const std::vector<Vector>& points) {
    return newellNormal(points.size(), [&](std::size_t i) { return points[i]; });
}

Vector faceNormal(const MeshData& data, const FaceRecord& face) {
    if (face.cornerCount < 3) return {};
    return newellNormal(face.cornerCount,
                        [&](std::size_t i) { return data.vertices[data.corners[face.firstCorner + i].vertex]; });
}

bool fansFromFirstCorner(const std::vector<Vector>& points, Vector normal) {
    const std::size_t n = points.size();
    // Returning here for small outlines also keeps points[0] and points[1] from being read in an
    // empty one. A zero normal gives no side to test against, so such a face is simply fanned.
    if (n <= 3 || normal == Vector{}) return true;
    const Flattened flat = flatten(normal);
    // Each corner turns with the two after it, the outline closed.
    Point2 a = project(points[0], flat.plane), b = project(points[1], flat.plane);
    for (std::size_t i = 0; i < n; ++i) {
        // Wraps past the end: with 5 points, i = 4 tests corners 4, 0 and 1.
        const std::size_t k = i + 2 < n ? i + 2 : i + 2 - n;
        const Point2 c = project(points[k], flat.plane);
        // The tolerance lets straight corners pass as convex.
        if (flat.sign * turn(a, b, c) < -flat.eps) return false;
        a = b;
        b = c;
    }
    return true;
}

// Appends to out, without clearing it, indices into points in the outline's own turning order.
void triangulatePolygon(const std::vector<Vector>& points, Vector normal, std::vector<std::uint32_t>& out) {
    const std::size_t n = points.size();
    if (n < 3) return;
    auto fan = [&](const std::vector<std::uint32_t>& idx) {
        for (std::size_t i = 1; i + 1 < idx.size(); ++i) {
            out.push_back(idx[0]);
            out.push_back(idx[i]);
            out.push_back(idx[i + 1]);
        }
    };
    // Most faces are convex: their fan is made straight from the corners, with
    // nothing allocated.
    if (fansFromFirstCorner(points, normal)) {
        for (std::uint32_t i = 1; i + 1 < n; ++i) {
            out.push_back(0);
            out.push_back(i);
            out.push_back(i + 1);
        }
        return;
    }
    const auto [plane, sign, eps] = flatten(normal);
    std::vector<Point2> p;
    p.reserve(n);
    for (const Vector& v : points) p.push_back(project(v, plane));
    std::vector<std::uint32_t> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<std::uint32_t>(i);
    // Ear clipping.
    std::size_t guard = 0;
    std::size_t i = 0;
    while (ring.size() > 3 && guard < 4 * n * n) {
        ++guard;
        const std::size_t m = ring.size();
        // Adding m before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        const std::uint32_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        // Reflex and straight corners fail this test; only a corner turning clearly with the
        // normal can be cut off.
        bool ear = sign * turn(p[ia], p[ib], p[ic]) > eps;
        if (ear) {
            for (std::uint32_t k : ring) {
                if (k == ia || k == ib || k == ic) continue;
                // An outline may visit the same place twice, as when a slit joins it to a hole. A
                // copy of either end of the cut would count as inside and block a valid ear.
                if (p[k].x == p[ia].x && p[k].y == p[ia].y) continue;
                if (p[k].x == p[ic].x && p[k].y == p[ic].y) continue;
                if (insideTriangle(p[k], p[ia], p[ib], p[ic], sign)) {
                    ear = false;
                    break;
                }
            }
        }
        if (ear) {
            out.push_back(ia);
            out.push_back(ib);
            out.push_back(ic);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
            // guard counts the failed tries since the last ear, so each shorter ring gets a fresh
            // allowance. i stays put and now names the corner after the one removed, or wraps to
            // 0.
            guard = 0;
            if (i >= ring.size()) i = 0;
        } else {
            i = (i + 1) % m;
            if (guard > 2 * m) {
                // No ear (a self-crossing outline): fan what is left.
                fan(ring);
                return;
            }
        }
    }
    // The last three corners go out untested, even if flat, so an outline of n corners gives n - 2
    // triangles by either way out of the loop.
    if (ring.size() == 3) {
        out.push_back(ring[0]);
        out.push_back(ring[1]);
        out.push_back(ring[2]);
    }
}

// triangles holds indices into data.corners, not vertices, so a corner's normal stays reachable.
// Face f owns the triangles from faceTriangles[f] up to faceTriangles[f + 1]: a quad, a two-corner
// face and a triangle give 0, 2, 2, 3.
PreparedMesh prepareMesh(const MeshData& data) {
    PreparedMesh prep;
    prep.faceNormals.resize(data.faces.size());
    prep.faceTriangles.resize(data.faces.size() + 1, 0);
    prep.faceFirstVertex.resize(data.faces.size(), 0);
    constexpr float Far = std::numeric_limits<float>::max();
    // The block count is rounded up for a partly filled last block. Boxes start inside out, so the
    // first point replaces both corners; a block without points stays that way.
    prep.blockBoxes.assign((data.faces.size() + FacesPerBlock - 1) / FacesPerBlock, {{Far, Far, Far}, {-Far, -Far, -Far}});
    // A face of n corners gives at most n - 2 triangles: room for all of them,
    // written in place, and what is left over cut off at the end.
    std::size_t most = 0;
    for (const FaceRecord& face : data.faces) most += face.cornerCount > 2 ? 3 * (face.cornerCount - 2) : 0;
    prep.triangles.resize(most);
    std::size_t used = 0;
    std::vector<Vector> points;
    std::vector<std::uint32_t> local;
    for (std::size_t f = 0; f < data.faces.size(); ++f) {
        const FaceRecord& face = data.faces[f];
        prep.faceTriangles[f] = static_cast<std::uint32_t>(used / 3);
        points.resize(face.cornerCount);
        Box& box = prep.blockBoxes[f / FacesPerBlock];
        for (std::uint32_t k = 0; k < face.cornerCount; ++k) {
            points[k] = data.vertices[data.corners[face.firstCorner + k].vertex];
            box.lo = {std::min(box.lo.x, points[k].x), std::min(box.lo.y, points[k].y), std::min(box.lo.z, points[k].z)};
            box.hi = {std::max(box.hi.x, points[k].x), std::max(box.hi.y, points[k].y), std::max(box.hi.z, points[k].z)};
        }
        const Vector raw = points.size() >= 3 ? polygonNormal(points) : Vector{};
        prep.faceNormals[f] = normalized(raw);
        if (face.cornerCount > 0) prep.faceFirstVertex[f] = data.corners[face.firstCorner].vertex;
        // Comes after the start index, box and first vertex are recorded, so a face with too few
        // corners keeps its place in every array and merely has no triangles.
        if (face.cornerCount < 3) continue;
        if (fansFromFirstCorner(points, raw)) {
            for (std::uint32_t k = 1; k + 1 < face.cornerCount; ++k) {
                prep.triangles[used++] = face.firstCorner;
                prep.triangles[used++] = face.firstCorner + k;
                prep.triangles[used++] = face.firstCorner + k + 1;
            }
            continue;
        }
        // triangulatePolygon appends, so the previous face's indices must go first. It returns
        // positions within the face, which firstCorner shifts into data.corners; the writes below
        // rely on its giving no more than cornerCount - 2 triangles.
        local.clear();
        triangulatePolygon(points, raw, local);
        for (std::uint32_t k : local) prep.triangles[used++] = face.firstCorner + k;
    }
    prep.triangles.resize(used);
    // The extra last entry closes the final face's range.
    prep.faceTriangles[data.faces.size()] = static_cast<std::uint32_t>(used / 3);
    return prep;
}

}  // namespace rm
