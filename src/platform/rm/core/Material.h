#pragma once

// Material: how shiny a face is.
//   power, setPower       the specular power (the glass panes use 50); 0 means no highlight
//   specular, setSpecular the highlight colour, white unless set
// A face without a material has no highlight.

#include "platform/rm/core/Color.h"
#include "platform/rm/core/Object.h"

namespace rm {

class Material : public Object {
public:
    explicit Material(float power) : power_(power) {}

    float power() const { return power_; }
    void setPower(float power) { power_ = power; }
    ColorRGB specular() const { return specular_; }
    void setSpecular(ColorRGB color) { specular_ = color; }

private:
    float power_;
    ColorRGB specular_{1.0f, 1.0f, 1.0f};
};

}  // namespace rm
