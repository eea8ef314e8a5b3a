/*
 * Keeps an outline in a fixed array whose points in use end at last_; capacity is checked before a
 * point is added, so a failed append or insertion leaves the outline unchanged.
 */
#include "roof/RoofGeometry.h"

#include "platform/vb/RuntimeError.h"

namespace roof {

namespace {
// Tests against the capacity, not last_, so slots behind the last point can be reached too.
void checkIndex(int i) {
    if (i < 0 || i >= Outline::Capacity) throw vb::RuntimeError(vb::err::Subscript);
}
}  // namespace

Outline::Outline(const std::vector<RoofPoint>& points) {
    for (const RoofPoint& p : points) append(p);
}

const RoofPoint& Outline::operator[](int i) const {
    checkIndex(i);
    return pts_[static_cast<std::size_t>(i)];
}

RoofPoint& Outline::operator[](int i) {
    checkIndex(i);
    return pts_[static_cast<std::size_t>(i)];
}

void Outline::setLast(int last) {
    if (last >= 0) checkIndex(last);
    last_ = last;
}

void Outline::append(const RoofPoint& p) {
    checkIndex(last_ + 1);
    pts_[static_cast<std::size_t>(++last_)] = p;
}

void Outline::insertAfter(int i, const RoofPoint& p) {
    checkIndex(last_ + 1);
    // Runs from the back so that each point moves before its slot is overwritten.
    for (int k = last_; k > i; --k) pts_[static_cast<std::size_t>(k + 1)] = pts_[static_cast<std::size_t>(k)];
    pts_[static_cast<std::size_t>(i + 1)] = p;
    ++last_;
}

void Outline::remove(int i) {
    for (int k = i; k < last_; ++k) pts_[static_cast<std::size_t>(k)] = pts_[static_cast<std::size_t>(k + 1)];
    --last_;
}

std::vector<RoofPoint> Outline::points() const {
    return {pts_.begin(), pts_.begin() + size()};
}

}  // namespace roof
