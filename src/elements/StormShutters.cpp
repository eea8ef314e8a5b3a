#include "elements/StormShutters.h"

#include <algorithm>
#include <cmath>

#include "platform/vb/RuntimeError.h"

namespace elements {

namespace {

enum class Rule { A, B };

// Rules A and B of an axis-aligned line, by type and direction.
Rule axisRule(int type, int dir) {
    switch (type) {
    case 1: return dir == +1 ? Rule::A : Rule::B;
    case 2: return Rule::A;
    case 3: return Rule::B;
    default: return dir == +1 ? Rule::B : Rule::A;
    }
}

// One sash width along the line.
float sashWidth(float span, vb::Integer Mi) {
    if (Mi == 0) throw vb::RuntimeError(vb::err::DivisionByZero);
    return std::fabs(span) / Mi;
}

// One sash width beyond the second end (types 1 and 3) or before the first
// (types 2 and 4), along the line in both x and y, shifted by F in y.
ShutterCase slantedCase(int type, float X1, float X2, float Y1, float Y2, vb::Integer Mi, float AT) {
    const float F = 2 * AT;
    const float sx = sashWidth(X2 - X1, Mi), sy = sashWidth(Y2 - Y1, Mi);
    const float xi = X1 < X2 ? 1.0f : -1.0f;
    const float sigma = Y1 < Y2 ? 1.0f : -1.0f;
    const float t = F / 20;
    switch (type) {
    case 1: return {X2, X2 + xi * sx, Y2 - F, Y2 + sigma * sy - F, t};
    case 2: return {X1 - xi * sx, X1, Y1 - sigma * sy + F, Y1 + F, t};
    case 3: return {X2, X2 + xi * sx, Y2 + F, Y2 + sigma * sy + F, t};
    default: return {X1 - xi * sx, X1, Y1 - sigma * sy - F, Y1 - F, t};
    }
}

}  // namespace

std::optional<int> amadoType(vb::Integer code) {
    for (int type = 1; type <= 4; ++type)
        for (const int first : {4, 16, 22, 28})
            if (code == first + type) return type;
    return std::nullopt;
}

ShutterCase shutterCase(int type, float X1, float X2, float Y1, float Y2, vb::Integer Mi, float AT) {
    const bool alongX = Y1 == Y2;  // a line whose ends coincide counts as one along x
    if (!alongX && X1 != X2) return slantedCase(type, X1, X2, Y1, Y2, Mi, AT);
    const int dir = (X1 < X2 || (X1 == X2 && Y1 < Y2)) ? -1 : +1;
    const Rule rule = axisRule(type, dir);
    const float t = AT / 20;
    if (alongX) {
        const float seg = sashWidth(X2 - X1, Mi);
        if (rule == Rule::A) {
            const float off = type == 2 ? 2 * AT : -2 * AT * dir;
            const float C = std::min(X1, X2);
            return {C, C - seg, Y1 + off, Y1 + off, t};
        }
        const float off = type == 3 ? AT : -AT * dir;
        const float D = std::max(X1, X2);
        return {D + seg, D, Y1 + off, Y1 + off, t};
    }
    const float seg = sashWidth(Y2 - Y1, Mi);
    if (rule == Rule::A) {
        const float off = type == 1 ? 2 * AT : -2 * AT;
        const float A = std::max(Y1, Y2);
        return {X1 - off, X1 - off, A, A + seg, t};
    }
    const float off = type == 4 ? AT : -AT;
    const float B = std::max(Y1, Y2);
    return {X1 - off, X1 - off, B + seg, B, t};
}

}  // namespace elements
