#pragma once

// RoomIndex: the rooms of one storey of HeyaTbl by place, so that the room
// test looks only at the rooms near a point instead of every room.
//   candidates(s, storey, x, y)   the numbers of the rooms whose corners' box
//                                 holds the point or touches it, in table order
// Points are in room-test units: plan x / 10 and -(plan y / 10). The index is
// made again whenever the room table, the room counts or the storey changed.

#include <cstdint>
#include <span>
#include <vector>

struct Shared;

class RoomIndex {
public:
    std::span<const int> candidates(const Shared& s, int storey, float x, float y);

private:
    void rebuild(const Shared& s, int storey);
    int cellOf(float v, float lowest, float perCell, int cells) const;

    bool built_ = false;
    int storey_ = 0;
    std::uint64_t tableGeneration_ = 0, countGeneration_ = 0;
    float minX_ = 0, minY_ = 0, perCellX_ = 0, perCellY_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<int> cellStart_;  // per cell, where its rooms begin in rooms_; one more at the end
    std::vector<int> rooms_;
};
