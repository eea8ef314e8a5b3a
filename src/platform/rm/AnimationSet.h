#pragma once

// AnimationSet: animations that run together, set to one time at once.
//   addAnimation (once each), removeAnimation, animations
//   setTime     sets every animation of the set to the time

#include <memory>
#include <vector>

#include "platform/rm/Animation.h"
#include "platform/rm/core/Object.h"

namespace rm {

class AnimationSet : public Object {
public:
    // err::InvalidArgument for no animation.
    void addAnimation(std::shared_ptr<Animation> animation);
    void removeAnimation(const Animation& animation);
    const std::vector<std::shared_ptr<Animation>>& animations() const { return animations_; }
    void setTime(float time) const;

private:
    std::vector<std::shared_ptr<Animation>> animations_;
};

}  // namespace rm
