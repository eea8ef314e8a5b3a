#pragma once

// Viewport: a rectangle of a device seen through a camera frame.
//   camera, setCamera, device, x, y, width, height
//   field, setField      half the width of the view at the front plane: the
//                        half-angle across the wider side has tan = field / front
//                        (across each side on its own without uniform scaling)
//   front, setFront, back, setBack   clipping distances along the camera's +z
//   projection, setProjection        Perspective or Orthographic (then field is
//                                    the half-width of the view at any distance)
//   uniformScaling, setUniformScaling
//   clear                the rectangle to the scene background (Target) and/or
//                        the depth buffer (Depth)
//   render               draws a frame hierarchy (its visuals and shadows, lit by the lights
//                        of its scene) into the rectangle; clears the depth first
//   forceUpdate          marks an area to present again (kept only)
//   transform            world point -> (x·w, y·w, z·w, w): x, y device pixels
//                        (y down, pixel centres at .5), z 0 at front to 1 at back
//   inverseTransform     the way back: (x, y, z, w) -> world point
// Defaults: field 0.5, front 1, back 100, perspective, uniform scaling.
// setField, setFront and setBack take only positive values (err::InvalidArgument);
// while back is not beyond front nothing is drawn.

#include <cstdint>
#include <memory>

#include "platform/rm/Matrix.h"
#include "platform/rm/core/Object.h"
#include "platform/rm/core/Vector.h"

namespace rm {

class Device;
class Frame;

enum class Projection : int { Perspective = 0, Orthographic = 1 };

namespace clear_flags {
inline constexpr std::uint32_t Target = 1;
inline constexpr std::uint32_t Depth = 2;
inline constexpr std::uint32_t All = 3;
}  // namespace clear_flags

class Viewport : public Object {
public:
    // err::InvalidArgument when a device or camera is missing or the rectangle is empty;
    // the rectangle is cut to the device.
    Viewport(std::shared_ptr<Device> device, std::shared_ptr<Frame> camera, int x, int y, int width, int height);
    ~Viewport() override;

    const std::shared_ptr<Frame>& camera() const { return camera_; }
    void setCamera(std::shared_ptr<Frame> camera);
    const std::shared_ptr<Device>& device() const { return device_; }
    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }

    float field() const { return field_; }
    void setField(float field);
    float front() const { return front_; }
    void setFront(float front);
    float back() const { return back_; }
    void setBack(float back);
    Projection projection() const { return projection_; }
    void setProjection(Projection projection) { projection_ = projection; }
    bool uniformScaling() const { return uniformScaling_; }
    void setUniformScaling(bool uniform) { uniformScaling_ = uniform; }

    void clear(std::uint32_t flags);
    void render(const Frame& frame);
    void forceUpdate(int x1, int y1, int x2, int y2);

    Vector4 transform(Vector world) const;
    Vector inverseTransform(Vector4 screen) const;

private:
    struct Scales {
        double sx;
        double sy;
    };
    Scales scales() const;

    std::shared_ptr<Device> device_;
    std::shared_ptr<Frame> camera_;
    int x_;
    int y_;
    int width_;
    int height_;
    float field_ = 0.5f;
    float front_ = 1.0f;
    float back_ = 100.0f;
    Projection projection_ = Projection::Perspective;
    bool uniformScaling_ = true;
};

}  // namespace rm
