#include "roof/OutlineDecomposer.h"

#include "roof/NotchSplit.h"
#include "roof/OutlineLevels.h"
#include "roof/RoofPieceRules.h"
#include "roof/RoofTables.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace roof {

namespace {

using vb::Integer;

class Decomposer {
public:
    Decomposer(int storey, DecomposedOutline& out) : storey_(storey), out_(out) {}

    // Decomposes an outline whose point 0 and direction are fixed.
    void decompose(Outline& o) {
        if (o.last() < 2) return;
        if (o.last() == 2) {
            emit(piece(o, {0, 1, 2}));
            return;
        }
        const std::vector<Integer> levels = outlineLevels(o);
        if (levels.size() < 3 && o.last() == 3) {
            emit(piece(o, {0, 1, 2, 3}));
            return;
        }
        insertLevelCrossings(o, levels);
        NotchSplit split = splitAtNotches(o, levels);
        if (split.parts.size() == 1) {
            cutLevels(o, levels);
            return;
        }
        for (std::size_t p = 0; p < split.parts.size(); ++p) {
            Outline& part = split.parts[p];
            normaliseOutline(part);
            decompose(part);
            for (const Chord& c : split.chords)
                if (c.lowerPart == static_cast<int>(p)) appendRoofEdge(storey_, c.left, c.right, YaneEdgeType::Cut);
        }
    }

private:
    static RoofPiece piece(const Outline& o, std::initializer_list<int> corners) {
        RoofPiece result;
        for (int i : corners) result.p[static_cast<std::size_t>(result.corners++)] = o[i];
        return result;
    }

    // Stores a piece as the table keeps it; a piece without area is left out.
    void emit(RoofPiece& p) {
        simplifyPiece(p);
        if (isFlat(p)) return;
        appendRoofPiece(storey_, p);
        out_.pieces.push_back(p);
    }
    void emit(RoofPiece&& p) { emit(p); }

    // The horizontal line along which a piece was cut off, when it lies on level w.
    void addCutLine(const RoofPiece& p, Integer w) {
        const auto& c = p.p;
        if (c[1].y == w && c[2].y == w) {
            appendRoofEdge(storey_, c[1], c[2], YaneEdgeType::Cut);
        } else if (p.corners == 4 && c[2].y == w && c[3].y == w) {
            appendRoofEdge(storey_, c[2], c[3], YaneEdgeType::Cut);
        }
    }

    // Removes the rest's points that no longer bound any area.
    static void cleanUp(Outline& o) {
        const auto level3 = [&](int a, int b, int c) { return o[a].y == o[b].y && o[b].y == o[c].y; };
        if (o.last() > 2) {
            if (level3(0, 1, 2)) {
                o.remove(1);
            } else if (level3(o.last() - 1, o.last(), 0)) {
                o.remove(o.last());
            }
        }
        if (o.last() > 2) {
            const int m = o.last() - 2;
            if (level3(m - 1, m, m + 1) && o[m].x > o[m + 1].x && o[m].x > o[m - 1].x) o.remove(m);
        }
        // A cut can leave the rest running out along a level and back, where
        // the level was the top of the band below; such a spike's tip would
        // make the next piece reach over the outside above it.
        for (int m = 0; o.last() > 2 && m <= o.last();) {
            const int before = o.prev(m), after = o.next(m);
            const bool tip = level3(before, m, after) && (o[m].x > o[before].x) == (o[m].x > o[after].x) &&
                             o[m].x != o[before].x && o[m].x != o[after].x;
            if (tip) {
                o.remove(m);
                m = 0;
            } else {
                ++m;
            }
        }
    }

    // Cuts off pieces level by level, on each level from the point of greatest x.
    void cutLevels(Outline& o, const std::vector<Integer>& levels) {
        const std::size_t top = levels.size() - 1;
        for (std::size_t k = 0; k <= top; ++k) {
            const Integer v = levels[k];
            for (;;) {
                int s = -1;
                for (int i = 0; i <= o.last(); ++i)
                    if (o[i].y == v && (s < 0 || o[i].x > o[s].x)) s = i;
                if (s < 0) break;

                const int a = o.next(s), b = o.next(a), p = o.prev(s);
                RoofPiece cut;
                if (o[a].y == o[s].y && b != p) {
                    cut = piece(o, {s, a, b, p});
                    o.remove(std::max(s, a));
                    o.remove(std::min(s, a));
                    const int q = b - (s < b ? 1 : 0) - (a < b ? 1 : 0);
                    const int after = o.next(q);
                    if (o[after].y == o[q].y && o[after].x > o[q].x && o[q].y < levels[top]) o.remove(q);
                } else {
                    cut = piece(o, {s, a, p});
                    o.remove(s);
                }
                cleanUp(o);
                emit(cut);
                if (k + 1 < top) addCutLine(cut, levels[k + 1]);

                if (o.last() > 2) continue;
                if (o.last() == 2) emit(piece(o, {0, 1, 2}));
                return;
            }
        }
    }

    int storey_;
    DecomposedOutline& out_;
};

}  // namespace

DecomposedOutline decomposeOutline(Outline& outline) {
    DecomposedOutline out;
    if (outline.last() >= 2) {
        normaliseOutline(outline);
        out.sideBand = outline.points();
        Decomposer(shared().Kai, out).decompose(outline);
    }
    outline.setLast(0);
    return out;
}

}  // namespace roof
