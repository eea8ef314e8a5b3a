#pragma once

// The shapes the roof builder works with, in roof-table units: x is the plan
// x / 10, y the plan y negated and / 10, z a height in millimetres.

#include <array>
#include <vector>

#include "platform/vb/Integer.h"

namespace roof {

struct RoofPoint {
    vb::Integer x = 0;
    vb::Integer y = 0;
    vb::Integer z = 0;
    friend bool operator==(const RoofPoint&, const RoofPoint&) = default;
};

// A roof piece: a triangle (3 corners) or a quadrilateral (4).
struct RoofPiece {
    int corners = 0;
    std::array<RoofPoint, 4> p{};
    friend bool operator==(const RoofPiece&, const RoofPiece&) = default;
};

// A closed roof outline of at most 51 points; the edge from the last point
// back to point 0 closes it. Going beyond the capacity is the subscript error.
class Outline {
public:
    static constexpr int Capacity = 51;

    Outline() = default;
    explicit Outline(const std::vector<RoofPoint>& points);

    // Index of the last point (-1 when empty).
    int last() const { return last_; }
    int size() const { return last_ + 1; }
    const RoofPoint& operator[](int i) const;
    RoofPoint& operator[](int i);

    // Point i becomes the new last point, keeping whatever the slot held.
    void setLast(int last);
    void append(const RoofPoint& p);
    void insertAfter(int i, const RoofPoint& p);
    void remove(int i);

    // Wrapping neighbours: after the last comes 0, before 0 the last.
    int next(int i) const { return i == last_ ? 0 : i + 1; }
    int prev(int i) const { return i == 0 ? last_ : i - 1; }

    std::vector<RoofPoint> points() const;

private:
    std::array<RoofPoint, Capacity> pts_{};
    int last_ = -1;
};

}  // namespace roof
