#include "roof/RoofHeightQueries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "roof/NearX.h"
#include "roof/PieceQueries.h"
#include "roof/Tagged.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace roof {

namespace {

using vb::Integer;

enum class Form { Strict, Inclusive };

// How far a point may lie off a slanting edge and still be on it, in roof-table
// units: a few steps of a single at the coordinates a plan can hold.
constexpr double OnSlantTolerance = 1e-3;

struct EdgeEnds {
    Integer x1, y1, z1, x2, y2, z2, type;
};

// The edges of the storey that may reach x, in table order.
template <class Visit>
void forEdgesNearX(RoofIndex* index, int storey, float x, Visit&& visit) {
    const Shared& s = shared();
    const auto& t = s.YaneLineTbl;
    const auto extentOf = [&](int i) {
        const Integer x1 = t(storey, 1, i), x2 = t(storey, 4, i);
        return ExtentIndex::Extent{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::max(x1, x2))};
    };
    forEachNearX(index ? &index->edges : nullptr, t, s.YaneLineCnt, storey, x, extentOf, visit);
}

// Edge i when it has one of the two types and reaches the point's x, which
// every form of the edge test requires; only then is the rest of it read.
std::optional<EdgeEnds> edgeReaching(int storey, int i, float x, Integer type, Integer otherType) {
    const auto& t = shared().YaneLineTbl;
    const Integer edgeType = t(storey, 7, i);
    if (edgeType != type && edgeType != otherType) return std::nullopt;
    const Integer x1 = t(storey, 1, i), x2 = t(storey, 4, i);
    if (x < std::min(x1, x2) || x > std::max(x1, x2)) return std::nullopt;
    return EdgeEnds{x1, t(storey, 2, i), t(storey, 3, i), x2, t(storey, 5, i), t(storey, 6, i), edgeType};
}

bool between(float v, Integer a, Integer b, Form form) {
    const float lo = std::min(a, b), hi = std::max(a, b);
    return form == Form::Inclusive ? lo <= v && v <= hi : lo < v && v < hi;
}

// The height along an edge at `along` (the point's y on an upright edge, its x
// on a level one), measured from the end of lower height.
Tagged heightAlong(float along, Integer a1, Integer z1, Integer a2, Integer z2) {
    if (z1 > z2) {
        std::swap(a1, a2);
        std::swap(z1, z2);
    }
    const float f = (along - a1) / static_cast<float>(vb::sub16(a2, a1));
    return interpolate(Tagged::integer(z1), Tagged::integer(z2), f);
}

// The edge's height at (x, y) when the point lies on it.
std::optional<Tagged> heightOnEdge(const EdgeEnds& e, float x, float y, Form form) {
    const bool zeroLength = e.x1 == e.x2 && e.y1 == e.y2;
    if (zeroLength && e.z1 != e.z2) return std::nullopt;  // no direction to interpolate along
    if (e.x1 == e.x2) {
        if (!(x == e.x1 && between(y, e.y1, e.y2, form))) return std::nullopt;
        if (e.z1 == e.z2) return Tagged::integer(e.z1);
        return heightAlong(y, e.y1, e.z1, e.y2, e.z2);
    }
    if (e.y1 == e.y2) {
        if (!(y == e.y1 && between(x, e.x1, e.x2, form))) return std::nullopt;
        if (e.z1 == e.z2) return Tagged::integer(e.z1);
        return heightAlong(x, e.x1, e.z1, e.x2, e.z2);
    }
    if (!between(x, e.x1, e.x2, Form::Strict) || !between(y, e.y1, e.y2, Form::Strict)) return std::nullopt;
    const double dx = vb::sub16(e.x2, e.x1), dy = vb::sub16(e.y2, e.y1);
    const double cross = (static_cast<double>(x) - e.x1) * dy - (static_cast<double>(y) - e.y1) * dx;
    if (std::fabs(cross) > OnSlantTolerance * std::sqrt(dx * dx + dy * dy)) return std::nullopt;
    if (e.z1 == e.z2) return Tagged::integer(e.z1);
    // Interpolated along x from the end of smaller x.
    const bool firstLeft = e.x1 < e.x2;
    const Integer xa = firstLeft ? e.x1 : e.x2, za = firstLeft ? e.z1 : e.z2;
    const Integer xo = firstLeft ? e.x2 : e.x1, zo = firstLeft ? e.z2 : e.z1;
    const float f = (x - xa) / static_cast<float>(vb::sub16(xo, xa));
    return interpolate(Tagged::integer(za), Tagged::integer(zo), f);
}

double number(const vb::Value& v) { return v.toDouble(); }

// r − d, keeping r's kind: a single stays a single, an integer result that
// leaves 16 bits becomes a 32-bit one.
vb::Value minus(const vb::Value& r, Integer d) {
    if (r.kind() == vb::Value::Kind::Single) return vb::Value(static_cast<float>(r.toDouble()) - d);
    const long long v = static_cast<long long>(r.toDouble()) - d;
    if (v >= -32768 && v <= 32767) return vb::Value(static_cast<Integer>(v));
    return vb::Value(static_cast<std::int32_t>(v));
}

// What YchkLine and YchkLineXo do differently.
struct Limit {
    bool active = false;
    float h1 = 0;
    int leftOut = 0;
};

// The lowest height edge (types 1 and 2) through the point, or 0.
Tagged lowestEdgeHeight(RoofIndex* index, float x, float y, const Limit& limit) {
    const Shared& s = shared();
    const int storey = s.Kai;
    Tagged r = Tagged::integer(0);
    if (s.YaneLineCnt(storey) < 2) return r;
    std::optional<double> breakHeight;
    forEdgesNearX(index, storey, x, [&](int i) {
        const std::optional<EdgeEnds> reaching = edgeReaching(storey, i, x, YaneEdgeType::Cut, YaneEdgeType::Height);
        if (!reaching) return;
        const EdgeEnds& e = *reaching;
        if (limit.active && (i == limit.leftOut || !(e.z1 >= limit.h1 && e.z2 >= limit.h1))) return;
        const std::optional<Tagged> c = heightOnEdge(e, x, y, Form::Inclusive);
        if (!c) return;
        if (limit.active && c->value > 0 && c->value <= limit.h1) return;
        if (c->value > 0) {
            if (!breakHeight) breakHeight = number(YchkLineNO(x, y, index));
            if (c->value == *breakHeight) return;
        }
        if (c->value != 0 && (r.value == 0 || c->value < r.value)) r = *c;
    });
    return r;
}

// The roof pieces' height: at the inner point strictly, replaced by the height
// at the point itself when the two lie within 80 mm of each other.
vb::Value pieceHeight(RoofIndex* index, float x, float y, float xb, float yb, float h) {
    vb::Value m = YchkMen(xb, yb, h, index);
    if (number(m) > 0) {
        const vb::Value m2 = YchkMen2(x, y, h, index);
        if (number(m) - 80 < number(m2) && number(m) + 80 > number(m2)) m = m2;
    }
    return m;
}

vb::Value combined(const Tagged& edge, const vb::Value& m) {
    if (edge.value == 0 || (number(m) > 0 && edge.value > number(m))) return m;
    return edge.toValue();
}

}  // namespace

vb::Value YchkLineNO(vb::Single X1, vb::Single Y1, RoofIndex* index) {
    const Shared& s = shared();
    const int storey = s.Kai;
    Tagged r = Tagged::integer(0);
    if (s.YaneLineCnt(storey) < 2) return r.toValue();
    forEdgesNearX(index, storey, X1, [&](int i) {
        const std::optional<EdgeEnds> e = edgeReaching(storey, i, X1, YaneEdgeType::Break, YaneEdgeType::Break);
        if (!e) return;
        const std::optional<Tagged> c = heightOnEdge(*e, X1, Y1, Form::Strict);
        if (c && c->value != 0 && (r.value == 0 || c->value < r.value)) r = *c;
    });
    return r.toValue();
}

vb::Value YchkLine(vb::Single X1, vb::Single Y1, vb::Single& h, vb::Single XB1, vb::Single YB1, RoofIndex* index) {
    const Tagged edge = lowestEdgeHeight(index, X1, Y1, Limit{});
    h = 0;
    vb::Value r = combined(edge, pieceHeight(index, X1, Y1, XB1, YB1, h));
    const Integer found = shared().KaiTaka(1);
    if (number(r) > found) r = minus(r, found);
    return r;
}

vb::Value YchkLineXo(vb::Single X1, vb::Single Y1, vb::Single /*h*/, vb::Single XB1, vb::Single YB1, vb::Single h1,
                     vb::Integer CT, RoofIndex* index) {
    const Tagged edge = lowestEdgeHeight(index, X1, Y1, Limit{true, h1, CT});
    vb::Value r = combined(edge, pieceHeight(index, X1, Y1, XB1, YB1, h1));
    if (number(r) < h1) r = vb::Value(Integer{0});
    return r;
}

}  // namespace roof
