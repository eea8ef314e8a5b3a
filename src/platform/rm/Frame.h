#pragma once

// Frame: a place in the scene hierarchy with its own coordinates.
//
//   Hierarchy:   create (under a parent or none), parent, addChild, deleteChild,
//                children, scene (the top frame of the hierarchy)
//   Contents:    addVisual (a mesh builder drawn in the frame's coordinates),
//                visuals, addLight, lights, addShadow (a shadow drawn in the
//                frame's coordinates, see Shadow), shadows
//   Placement, each relative to a reference frame (nullptr: the world, which is
//   the scene's coordinates):
//                setPosition, position, setOrientation (direction = the frame's
//                +z, up = its +y; resets any scale), orientation, addTranslation, addRotation,
//                addScale (each combined: Replace, Before = in the frame's own
//                coordinates, After = in its parent's), localTransform,
//                setLocalTransform, worldTransform, transform (frame -> world),
//                inverseTransform (world -> frame)
//   Motion per tick (see Root::tick), each taken in a reference frame at the
//   time it is set:
//                setRotation (axis, radians per tick; (0, 0, 0, 0) stops),
//                setVelocity (scene units per tick; with-rotation turns the
//                velocity with the frame), move (one tick of delta)
//   Scene:       setSceneBackground, sceneBackground (kept by the scene frame,
//                black unless set; any frame of the hierarchy sets its scene's)
//
// A positive rotation angle turns clockwise looking from the tip of the axis
// towards the origin (see Matrix).

#include <memory>
#include <vector>

#include "platform/rm/core/Color.h"
#include "platform/rm/Matrix.h"
#include "platform/rm/core/Object.h"
#include "platform/rm/core/Vector.h"

namespace rm {

class MeshBuilder;
class Light;
class Shadow;

enum class Combine : int { Replace = 0, Before = 1, After = 2 };

struct Orientation {
    Vector direction;
    Vector up;
};

class Frame : public Object, public std::enable_shared_from_this<Frame> {
public:
    static std::shared_ptr<Frame> create(const std::shared_ptr<Frame>& parent = nullptr);
    Frame();
    ~Frame() override;

    Frame* parent() const { return parent_; }
    // Moves child under this frame (from its earlier parent), keeping its local transform.
    void addChild(const std::shared_ptr<Frame>& child);
    void deleteChild(const Frame& child);
    const std::vector<std::shared_ptr<Frame>>& children() const { return children_; }
    const Frame& scene() const;
    Frame& scene();

    void addVisual(std::shared_ptr<MeshBuilder> visual);
    const std::vector<std::shared_ptr<MeshBuilder>>& visuals() const { return visuals_; }
    void addLight(std::shared_ptr<Light> light);
    const std::vector<std::shared_ptr<Light>>& lights() const { return lights_; }
    void addShadow(std::shared_ptr<Shadow> shadow);
    const std::vector<std::shared_ptr<Shadow>>& shadows() const { return shadows_; }

    void setPosition(const Frame* reference, float x, float y, float z);
    Vector position(const Frame* reference) const;
    void setOrientation(const Frame* reference, Vector direction, Vector up);
    Orientation orientation(const Frame* reference) const;
    void addTranslation(Combine combine, float x, float y, float z);
    void addRotation(Combine combine, Vector axis, float theta);
    void addScale(Combine combine, float sx, float sy, float sz);

    const Matrix& localTransform() const { return local_; }
    void setLocalTransform(const Matrix& m) { local_ = m; }
    Matrix worldTransform() const;
    Vector transform(Vector local) const;
    Vector inverseTransform(Vector world) const;

    void setRotation(const Frame* reference, Vector axis, float theta);
    void setVelocity(const Frame* reference, Vector velocity, bool withRotation);
    // The rotation axis (unit, in the parent's coordinates), angle and velocity as kept.
    Vector rotationAxis() const { return rotationAxis_; }
    float rotationAngle() const { return rotationAngle_; }
    Vector velocity() const { return velocity_; }
    void move(float delta);

    void setSceneBackground(ColorRGB color);
    void setSceneBackgroundRGB(float red, float green, float blue) { setSceneBackground({red, green, blue}); }
    ColorRGB sceneBackground() const;

private:
    // The transform from the reference frame's coordinates to this frame's parent's.
    Matrix referenceToParent(const Frame* reference) const;
    Matrix parentWorld() const;

    Frame* parent_ = nullptr;
    std::vector<std::shared_ptr<Frame>> children_;
    std::vector<std::shared_ptr<MeshBuilder>> visuals_;
    std::vector<std::shared_ptr<Light>> lights_;
    std::vector<std::shared_ptr<Shadow>> shadows_;
    Matrix local_;
    Vector rotationAxis_;
    float rotationAngle_ = 0.0f;
    Vector velocity_;
    bool velocityTurns_ = false;
    ColorRGB background_{};
};

}  // namespace rm
