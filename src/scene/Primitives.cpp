/*
 * Builds the vertexes and faces of the solids into a mesh builder the caller hands in. The methods
 * share one order: vertexes go in first, faces then name them by number, and generateNormals runs
 * last. A change to the order of the vertexes therefore has to be matched in the face lists.
 * Cylinder, Cube, Rotator and FreeColumn empty the builder first, while Prism and Sphere turn down
 * one that already has vertexes.
 */
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/rm/MeshBuilder.h"
#include "platform/vb/Integer.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/FaceBuilding.h"
#include "scene/SceneErrors.h"

using scene::need;

namespace {

// The decimal turn values the solids have always been built with, not the exact ones.
constexpr double FullTurn = 6.2831852;
constexpr double HalfTurn = 3.1415926;
// Stands in for a zero ring radius, so that a cone tip still has a direction.
constexpr float TinyRadius = 0.00001f;
constexpr std::uint32_t CreaseFlags = rm::generate_normals::PreCompact | rm::generate_normals::UseCreaseAngle;

const char* const NotEmptyMessage = "このプロシージャはメッシュビルダが頂点を持たない空の状態で実行してください。";

struct RingPoint {
    float c;
    float s;
};

// Point i of n on a ring, its cosine and sine rounded to single precision.
RingPoint ringPoint(int i, int n) {
    // The cast comes before the division, since i / n on integers would give 0 for every point.
    // Point 1 of 4 gets 0.25 * 6.2831852 = 1.5707963.
    const double theta = (static_cast<double>(i) / n) * FullTurn;
    return {static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta))};
}

float ringRadius(float r) { return r == 0.0f ? TinyRadius : r; }

// The vertexes first, first + step, ... (count of them).
std::vector<std::int32_t> indexRun(std::int32_t count, std::int32_t first, std::int32_t step) {
    // A negative step walks back: count 4, first 6, step -2 gives 6, 4, 2, 0.
    std::vector<std::int32_t> run;
    for (std::int32_t i = 0; i < count; ++i) run.push_back(first + i * step);
    return run;
}

// The same as an index array; sizing one for no vertexes is the subscript error.
std::vector<std::int32_t> capList(std::int32_t count, std::int32_t first, std::int32_t step) {
    if (count < 1) scene::err::raise(vb::err::Subscript);
    return indexRun(count, first, step);
}

// The caps of a ring pair (top ring on the even vertexes, bottom on the odd
// ones), each only where its signed radius is above 0.
void addRingCaps(rm::MeshBuilder& mb, int n, float r1, float r2) {
    // With n = 4 the top cap is 6, 4, 2, 0 and the bottom one 1, 3, 5, 7: opposite directions
    // round the ring, so that each faces away from the solid.
    if (r1 > 0.0f) scene::addFlatFace(mb, indexRun(n, 2 * (n - 1), -2));
    if (r2 > 0.0f) scene::addFlatFace(mb, indexRun(n, 1, 2));
}

// The numbers held by a tagged value's array, read from its start; outlines
// and profiles are lists of pairs.
class NumberList {
public:
    // Keeps a reference to the value's array, so the value must outlive the list.
    explicit NumberList(const vb::Value& list) : entries_(list.array()) {}

    std::int32_t pairCount() const { return static_cast<std::int32_t>(entries_.size() / 2); }
    double at(long index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) scene::err::raise(vb::err::Subscript);
        return entries_[static_cast<std::size_t>(index)].toDouble();
    }
    // Pair i equals pair j.
    bool samePair(long i, long j) const { return at(2 * i) == at(2 * j) && at(2 * i + 1) == at(2 * j + 1); }

private:
    const vb::Value::Array& entries_;
};

// The points of an outline; a last point that repeats the first is not counted.
std::int32_t outlineCount(const NumberList& outline) {
    // An empty outline ends in the subscript error, since samePair then reads pair -1. A lone pair
    // equals itself and counts as 0; a point given twice counts as 1, the form FreeColumn takes as
    // a tip.
    std::int32_t n = outline.pairCount();
    if (outline.samePair(n - 1, 0)) --n;
    return n;
}

}  // namespace

void Dx7D3drmSupport::Cylinder(const MeshBuilderRef& mb, vb::Integer n, float r1, float r2, float h) {
    rm::MeshBuilder& m = need(mb);
    // Emptied before the radius check, so two zero radii leave an empty mesh. The sizes of r1 and
    // r2 shape the wall and their signs decide the caps: r1 = -2 gives a top ring of radius 2 left
    // open.
    m.empty();
    if (r1 == 0.0f && r2 == 0.0f) return;
    const float R1 = ringRadius(std::fabs(r1));
    const float R2 = ringRadius(std::fabs(r2));
    for (int i = 0; i < n; ++i) {
        const auto [c, s] = ringPoint(i, n);
        m.addVertex(c * R1, h / 2, R1 * s);
        m.addNormal(0.0f, 0.0f, 0.0f);
        m.addVertex(c * R2, -h / 2, R2 * s);
        m.addNormal(0.0f, 0.0f, 0.0f);
    }
    for (int j = 0; j < n; ++j) {
        // k wraps to the first point: with n = 4, j = 3 gives the face 7, 6, 0, 1.
        const int k = (j + 1) % n;
        scene::addCurvedFace(m, {2 * j + 1, 2 * j, 2 * k, 2 * k + 1});
    }
    addRingCaps(m, n, r1, r2);
    m.generateNormals(0.0f, 0);
}

void Dx7D3drmSupport::Cube(const MeshBuilderRef& mb, float r1, float& r2, float& r3) {
    rm::MeshBuilder& m = need(mb);
    m.empty();
    // r2 and r3 are references, so the filled-in size also reaches the caller's variables. The
    // sizes are half edges: r1 = 1 with zeros for the rest gives corners at -1 and 1.
    if (r2 == 0.0f) r2 = r1;
    if (r3 == 0.0f) r3 = r1;
    const float a = r1, b = r2, c = r3;
    m.addVertex(a, b, -c);
    m.addVertex(a, -b, -c);
    m.addVertex(-a, -b, -c);
    m.addVertex(-a, b, -c);
    m.addVertex(a, b, c);
    m.addVertex(a, -b, c);
    m.addVertex(-a, -b, c);
    m.addVertex(-a, b, c);
    // Each face lists its corners so that the cross product of its first two edges points out of
    // the box; reversing one list would turn that face inward.
    scene::addFlatFace(m, {0, 1, 2, 3});
    scene::addFlatFace(m, {3, 2, 6, 7});
    scene::addFlatFace(m, {7, 6, 5, 4});
    scene::addFlatFace(m, {4, 5, 1, 0});
    scene::addFlatFace(m, {0, 3, 7, 4});
    scene::addFlatFace(m, {1, 5, 6, 2});
    m.generateNormals(0.0f, 0);
}

void Dx7D3drmSupport::Prism(const MeshBuilderRef& mb, vb::Integer n, float r1, float r2, float h) {
    rm::MeshBuilder& m = need(mb);
    if (m.vertexCount() > 0) {
        showMessage(NotEmptyMessage, "d3dPrism");
        return;
    }
    if (r1 == 0.0f && r2 == 0.0f) return;
    const float R1 = std::fabs(r1);
    const float R2 = std::fabs(r2);
    if (R1 > 0.0f && R2 > 0.0f) {
        for (int i = 0; i < n; ++i) {
            const auto [c, s] = ringPoint(i, n);
            m.addVertex(c * R1, h / 2, R1 * s);
            m.addVertex(c * R2, -h / 2, R2 * s);
        }
        for (int j = 0; j < n; ++j) {
            const int k = (j + 1) % n;
            scene::addFlatFace(m, {2 * j + 1, 2 * j, 2 * k, 2 * k + 1});
        }
        addRingCaps(m, n, r1, r2);
    } else {
        const bool apexOnTop = R1 == 0.0f;
        const float R = apexOnTop ? R2 : R1;
        const float baseY = apexOnTop ? -h / 2 : h / 2;
        // Seen from the apex the base ring runs the same way in both cases.
        const float turn = apexOnTop ? 1.0f : -1.0f;
        m.addVertex(0.0f, -baseY, 0.0f);
        for (int i = 0; i < n; ++i) {
            const auto [c, s] = ringPoint(i, n);
            m.addVertex(c * R, baseY, turn * R * s);
        }
        // The tip is vertex 0, so ring point j is vertex j + 1: with n = 4, j = 3 gives 4, 0, 1.
        for (int j = 0; j < n; ++j) {
            const int k = (j + 1) % n;
            scene::addFlatFace(m, {j + 1, 0, k + 1});
        }
        if ((apexOnTop ? r2 : r1) > 0.0f) scene::addFlatFace(m, indexRun(n, 1, 1));
    }
    m.generateNormals(0.0f, 0);
}

void Dx7D3drmSupport::Sphere(const MeshBuilderRef& mb, vb::Integer n, float r1, float& r2, float& r3,
                             float SpanAngle) {
    rm::MeshBuilder& m = need(mb);
    if (m.vertexCount() > 0) {
        showMessage(NotEmptyMessage, "d3dSphere");
        return;
    }
    const int rings = vb::cint(n / 2.0);
    if (r2 == 0.0f) r2 = r1;
    if (r3 == 0.0f) r3 = r1;
    // SpanAngle is in radians from the top pole. Its size sets where the rings stop, its sign how
    // the end is closed: above 0 a flat cap, below 0 nothing. 0 stands for the whole sphere; every
    // phi stays below a half turn, so 4.0 never cuts.
    const float limit = SpanAngle == 0.0f ? 4.0f : std::fabs(SpanAngle);
    // Vertexes 0 and 1 are the poles and ring numbers start at 1: with n = 8, point(2, 3) is 2 + 8
    // + 3 = 13.
    const auto point = [n](int ring, int j) { return 2 + (ring - 1) * n + j; };

    m.addVertex(0.0f, r2, 0.0f);
    m.addVertex(0.0f, 0.0f, 0.0f);
    int last = 0;
    bool cut = false;
    for (int i = 1; i <= rings - 1 && !cut; ++i) {
        const float phi = static_cast<float>(i * HalfTurn / rings);
        const float y = static_cast<float>(r2 * std::cos(phi));
        const float s = static_cast<float>(std::sin(phi));
        for (int j = 0; j < n; ++j) {
            // Spread over the whole turn, so that an odd number of points closes the ring too.
            const double theta = j * FullTurn / n;
            m.addVertex(static_cast<float>(s * r1 * std::cos(theta)), y, static_cast<float>(s * r3 * std::sin(theta)));
        }
        last = i;
        // Tested after the ring is in, so the first ring at or past the limit becomes the rim.
        // With rings = 4 and SpanAngle 1.5, ring 1 is at 0.785 and ring 2 at 1.571, so last ends
        // at 2.
        cut = phi >= limit;
    }
    // A ring count of 0 skips the loop above and would divide by 0 in the next line.
    if (rings == 0) scene::err::raise(vb::err::DivisionByZero);
    const double bottom = (cut ? last : rings) * HalfTurn / rings;
    m.setVertex(1, 0.0f, static_cast<float>(r2 * std::cos(bottom)), 0.0f);
    for (int v = m.vertexCount(); v > 0; --v) m.addNormal(0.0f, 0.0f, 0.0f);

    for (int j = 0; j < n; ++j) {
        const int k = (j + 1) % n;
        scene::addCurvedFace(m, {0, k + 2, j + 2});
    }
    for (int i = 1; i <= last - 1; ++i)
        for (int j = 0; j < n; ++j) {
            const int k = (j + 1) % n;
            scene::addCurvedFace(m, {point(i + 1, j), point(i, j), point(i, k), point(i + 1, k)});
        }
    if (SpanAngle > 0.0f) {
        scene::addFlatFace(m, capList(n, point(last, 0), 1));
    } else if (SpanAngle == 0.0f) {
        for (int j = 0; j < n; ++j) {
            const int k = (j + 1) % n;
            scene::addCurvedFace(m, {point(last, j), point(last, k), 1});
        }
    }
    m.generateNormals(0.0f, 0);
}

// Each pair of xyData is a radius and a height, and ring i holds vertexes i * n to i * n + n - 1.
// The builder is emptied before the profile is read, so a profile that raises an error leaves it
// empty.
void Dx7D3drmSupport::Rotator(const MeshBuilderRef& mb, vb::Integer n, const vb::Value& xyData, float CreaseAngle,
                              const vb::Value* ColorData) {
    rm::MeshBuilder& m = need(mb);
    m.empty();
    const NumberList profile(xyData);
    std::optional<NumberList> colors;
    if (ColorData) colors.emplace(*ColorData);
    std::int32_t P = profile.pairCount();
    bool closed = false;
    // A negative last radius only marks the profile as closed.
    if (profile.at(2 * P - 2) < 0.0) {
        closed = true;
        --P;
    }
    // Tested on the points left once the marker is gone. The repeated point is dropped because the
    // wrap to ring 0 already closes the profile.
    if (profile.samePair(P - 1, 0)) {
        closed = true;
        --P;
    }
    for (int i = 0; i < P; ++i) {
        const float r = ringRadius(static_cast<float>(profile.at(2 * i)));
        const float y = static_cast<float>(profile.at(2 * i + 1));
        for (int j = 0; j < n; ++j) {
            const double theta = j * FullTurn / n;
            m.addVertex(static_cast<float>(r * std::cos(theta)), y, static_cast<float>(r * std::sin(theta)));
        }
    }
    // With P = 4 an open profile has bands 0 to 2; a closed one adds band 3, where i2 wraps to
    // ring 0.
    const int lastBand = closed ? P - 1 : P - 2;
    for (int i = 0; i <= lastBand; ++i) {
        const int i2 = (i + 1) % P;
        for (int j = 0; j < n; ++j) {
            const int k = (j + 1) % n;
            const std::int32_t f = scene::addFlatFace(m, {i * n + j, i * n + k, i2 * n + k, i2 * n + j});
            // ColorData is read by band, not by face; too few entries raise the subscript error.
            if (colors) m.face(f).setColor(static_cast<rm::PackedColor>(vb::clng(colors->at(i))));
        }
    }
    m.generateNormals(CreaseAngle, CreaseFlags);
}

void Dx7D3drmSupport::FreeColumn(const MeshBuilderRef& mb, const vb::Value* xzData1, const vb::Value* xzData2,
                                 float h, float CreaseAngle) {
    rm::MeshBuilder& m = need(mb);
    // Either outline may be missing, and the other then serves for both ends. This and the counts
    // come before the builder is emptied, so an error in them leaves its mesh as it was.
    const vb::Value* topData = xzData1 ? xzData1 : xzData2;
    const vb::Value* bottomData = xzData2 ? xzData2 : topData;
    if (!topData) scene::err::raise(vb::err::TypeMismatch);
    const NumberList top(*topData);
    const NumberList bottom(*bottomData);
    const std::int32_t N1 = outlineCount(top);
    const std::int32_t N2 = outlineCount(bottom);
    m.empty();
    if (h == 0.0f) return;
    const auto addPoint = [&](const NumberList& outline, int i, float y) {
        m.addVertex(static_cast<float>(outline.at(2 * i)), y, static_cast<float>(outline.at(2 * i + 1)));
    };

    // The tip is vertex 0 and the ring 1 to N2: with N2 = 3 the last side is 3, 1, 0 and the base
    // 3, 2, 1.
    if (N1 == 1) {
        addPoint(top, 0, h / 2);
        for (int i = 0; i < N2; ++i) addPoint(bottom, i, -h / 2);
        for (int j = 0; j < N2; ++j) scene::addFlatFace(m, {j + 1, (j + 1) % N2 + 1, 0});
        scene::addFlatFace(m, capList(N2, N2, -1));
    } else if (N2 == 1) {
        addPoint(bottom, 0, -h / 2);
        for (int i = 0; i < N1; ++i) addPoint(top, i, h / 2);
        for (int j = 0; j < N1; ++j) scene::addFlatFace(m, {(j + 1) % N1 + 1, j + 1, 0});
        scene::addFlatFace(m, capList(N1, 1, 1));
    } else {
        // Point i of the top is joined to point i of the bottom, N1 times: further bottom points
        // are not used, and a bottom list that runs out raises the subscript error.
        for (int i = 0; i < N1; ++i) {
            addPoint(top, i, h / 2);
            addPoint(bottom, i, -h / 2);
        }
        for (int j = 0; j < N1; ++j) {
            const int k = (j + 1) % N1;
            scene::addFlatFace(m, {2 * j, 2 * j + 1, 2 * k + 1, 2 * k});
        }
        scene::addFlatFace(m, capList(N1, 0, 2));
        scene::addFlatFace(m, capList(N1, 2 * (N1 - 1) + 1, -2));
    }
    m.generateNormals(CreaseAngle, CreaseFlags);
}
