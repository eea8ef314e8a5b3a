#pragma once

// Animated: what the polling animation loop calls on each period boundary.

namespace scene {

class Animated {
public:
    virtual ~Animated() = default;
    virtual void Animate() = 0;
};

}  // namespace scene
