#pragma once

// ValueList: a variable-length list of tagged values passed to a member, given
// as a braced list ({0, 1, 2}) or as a span of values.

#include <initializer_list>
#include <span>

#include "platform/vb/Value.h"

namespace scene {

class ValueList {
public:
    ValueList(std::initializer_list<vb::Value> values) : values_(values.begin(), values.size()) {}
    ValueList(std::span<const vb::Value> values) : values_(values) {}

    std::span<const vb::Value> values() const { return values_; }

private:
    std::span<const vb::Value> values_;
};

}  // namespace scene
