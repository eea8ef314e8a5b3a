#include "roof/OutlineTracer.h"

#include <string>

#include "roof/RoofUnits.h"
#include "shell/BuildProgress.h"
#include "shell/Helpers.h"
#include "shell/Shared.h"

namespace roof {

namespace {

using vb::Integer;

void swapEnds(RoofPoint& a, RoofPoint& b) {
    SwapInt(a.x, b.x);
    SwapInt(a.y, b.y);
    SwapInt(a.z, b.z);
}

// A line takes part in the tracing of `storey` while it is not used.
bool takesPart(int n, int storey) {
    const Shared& s = shared();
    return s.YaneDataTbl(7, n) != 0 && s.YaneDataTbl(8, n) % 10 == storey;
}

// The first later line of the same storey that is still free: the line a
// chain drawn in walking order continues with.
int nextLineOfStorey(int i, int lines, int storey) {
    for (int j = i + 1; j <= lines; ++j)
        if (takesPart(j, storey)) return j;
    return 0;
}

void markUsed(int n) { shared().YaneDataTbl(7, n) = 0; }

// Walks one chain from start line i and hands it over when it closes; a chain
// that does not close in one pass is dropped, its lines staying used.
void traceFrom(int i, int lines, int storey, Outline& outline, const OutlineHandler& onClosed) {
    RoofPoint a = roofLineStart(i), b = roofLineEnd(i);
    if (const int next = nextLineOfStorey(i, lines, storey)) {
        if (b == roofLineStart(next) || b == roofLineEnd(next)) swapEnds(a, b);
    }
    outline.setLast(0);
    outline[0] = b;
    markUsed(i);
    RoofPoint start = b, current = a;

    for (int j = i + 1; j <= lines; ++j) {
        if (!takesPart(j, storey)) continue;
        const RoofPoint j1 = roofLineStart(j), j2 = roofLineEnd(j);
        RoofPoint continueAt;
        if (current == j1) {
            continueAt = j2;
        } else if (current == j2) {
            continueAt = j1;
        } else if (start == j1 || start == j2) {
            continueAt = start == j1 ? j2 : j1;
            swapEnds(start, current);
        } else {
            continue;
        }
        outline.setLast(outline.last() + 1);
        outline[outline.last()] = current;
        markUsed(j);
        current = continueAt;
        if (current == outline[0]) {
            onClosed(outline);
            return;
        }
    }
}

}  // namespace

void traceRoofOutlines(BuildProgress& progress, const OutlineHandler& onClosed) {
    Shared& s = shared();
    Outline outline;
    const Integer storeys = s.KaiTaka(9);
    for (s.Kai = 1; s.Kai <= storeys; s.Kai = vb::add16(s.Kai, 1)) {
        const Integer lines = vb::sub16(s.YaneDataCnt, 1);
        beginPhase(progress, std::to_string(s.Kai) + "階の屋根整理中", lines);
        for (s.ElmNo = 1; s.ElmNo <= lines; s.ElmNo = vb::add16(s.ElmNo, 1)) {
            showItem(progress, s.ElmNo, lines);
            if (takesPart(s.ElmNo, s.Kai)) traceFrom(s.ElmNo, lines, s.Kai, outline, onClosed);
        }
    }
}

}  // namespace roof
