/*
 * Keeps roof edges and pieces in shared tables indexed by storey, field and item, all counted from
 * 1, with a separate item count per storey. The tables must be dimensioned before anything is
 * appended. roofPieceAt reads back the layout that appendRoofPiece writes, so the two must change
 * together.
 */
#include "roof/RoofTables.h"

#include "shell/Shared.h"

namespace roof {

void redimRoofTables(int storeys, int edgesPerStorey) {
    Shared& s = shared();
    s.YaneLineTbl.redim({{1, storeys}, {1, EdgeFields}, {1, edgesPerStorey}});
    s.YaneLineCnt.redim({{1, storeys}});
    s.YaneMenTbl.redim({{1, storeys}, {1, PieceFields}, {1, PiecesPerStorey}});
    s.YaneMenCnt.redim({{1, storeys}});
}

void appendRoofEdge(int storey, const RoofPoint& a, const RoofPoint& b, vb::Integer edgeType) {
    Shared& s = shared();
    const vb::Integer e = vb::add16(s.YaneLineCnt(storey), 1);
    s.YaneLineCnt(storey) = e;
    // The order of this list is the field order of the table: both ends, then the type in field 7.
    const vb::Integer fields[EdgeFields] = {a.x, a.y, a.z, b.x, b.y, b.z, edgeType};
    for (int f = 1; f <= EdgeFields; ++f) s.YaneLineTbl(storey, f, e) = fields[f - 1];
}

void appendRoofPiece(int storey, const RoofPiece& piece) {
    Shared& s = shared();
    const vb::Integer j = vb::add16(s.YaneMenCnt(storey), 1);
    s.YaneMenCnt(storey) = j;
    for (int k = 0; k < 4; ++k) {
        // A triangle's unused fourth corner is stored as zeros. Corner k fills fields 3k + 1 to 3k
        // + 3, so the third corner (k = 2) takes 7 to 9.
        const RoofPoint c = k < piece.corners ? piece.p[static_cast<std::size_t>(k)] : RoofPoint{};
        s.YaneMenTbl(storey, 3 * k + 1, j) = c.x;
        s.YaneMenTbl(storey, 3 * k + 2, j) = c.y;
        s.YaneMenTbl(storey, 3 * k + 3, j) = c.z;
    }
    s.YaneMenTbl(storey, PieceCornersField, j) = static_cast<vb::Integer>(piece.corners);
}

RoofPiece roofPieceAt(int storey, int j) {
    const Shared& s = shared();
    RoofPiece piece;
    // The count comes from its own field, as zero coordinates alone do not show a triangle.
    piece.corners = s.YaneMenTbl(storey, PieceCornersField, j);
    for (int k = 0; k < 4; ++k)
        piece.p[static_cast<std::size_t>(k)] = {s.YaneMenTbl(storey, 3 * k + 1, j), s.YaneMenTbl(storey, 3 * k + 2, j),
                                                s.YaneMenTbl(storey, 3 * k + 3, j)};
    return piece;
}

}  // namespace roof
