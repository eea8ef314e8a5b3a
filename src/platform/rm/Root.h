#pragma once

// Root: the retained-mode root, which makes every object and runs the heartbeat.
//
// The 3D layer's folders depend one way: this one (the scene graph: root,
// frames, builders, lights, viewports, devices) draws through raster/ (the
// software rasterizer), and both build on core/ (values, pictures, textures,
// materials and mesh data); raster/ never includes this folder, and core/
// neither of the two.
//   createFrame          a frame under a parent, or without one (a new scene)
//   createMeshBuilder, createFace (a face with a builder of its own), createMaterial
//   createLight, createLightRGB      ambient (0) or directional (3) only;
//                                    other kinds raise err::InvalidArgument
//   loadTexture          a texture file through the search path (see TextureLibrary:
//                        err::FileNotFound, err::LoadFailed); each file decoded once
//   createTexture        a texture from texels in memory
//   createAnimation, createAnimationSet, createShadow, createWrap
//   createFrameInterpolator, createMeshInterpolator, createLightInterpolator,
//   createMaterialInterpolator, createTextureInterpolator, createViewportInterpolator
//   addSearchPath, setSearchPath, searchPath
//   namedObject          an object this root made, found by its name (nullptr: none)
//   createDevice         the device of a kind and size; only RgbDeviceKind
//                        ("IID_IDirect3DRGBDevice") is accepted, else err::InvalidArgument
//   createViewport       a viewport on a device through a camera frame
//   tick                 moves every frame this root made by its rotation and
//                        velocity times delta, then clears, renders and presents
//                        every viewport it made (each showing its camera's scene)

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rm/Animation.h"
#include "platform/rm/AnimationSet.h"
#include "platform/rm/core/Color.h"
#include "platform/rm/Device.h"
#include "platform/rm/core/Errors.h"
#include "platform/rm/Face.h"
#include "platform/rm/Frame.h"
#include "platform/rm/FrameInterpolator.h"
#include "platform/rm/Light.h"
#include "platform/rm/LightInterpolator.h"
#include "platform/rm/core/Material.h"
#include "platform/rm/MaterialInterpolator.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/MeshInterpolator.h"
#include "platform/rm/Shadow.h"
#include "platform/rm/core/Texture.h"
#include "platform/rm/TextureInterpolator.h"
#include "platform/rm/TextureLibrary.h"
#include "platform/rm/Viewport.h"
#include "platform/rm/ViewportInterpolator.h"
#include "platform/rm/Wrap.h"

namespace rm {

class Root {
public:
    Root();
    ~Root();
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;

    std::shared_ptr<Frame> createFrame(const std::shared_ptr<Frame>& parent);
    std::shared_ptr<MeshBuilder> createMeshBuilder();
    Face createFace();
    std::shared_ptr<Material> createMaterial(float power);
    std::shared_ptr<Light> createLight(LightKind kind, PackedColor color);
    std::shared_ptr<Light> createLightRGB(LightKind kind, float red, float green, float blue);

    std::shared_ptr<Texture> loadTexture(const std::string& name);
    std::shared_ptr<Texture> createTexture(int width, int height, std::vector<std::uint32_t> texels);
    std::shared_ptr<Animation> createAnimation() { return made<Animation>(); }
    std::shared_ptr<AnimationSet> createAnimationSet() { return made<AnimationSet>(); }
    std::shared_ptr<Shadow> createShadow(std::shared_ptr<MeshBuilder> visual, std::shared_ptr<Light> light,
                                         Vector point, Vector normal) {
        return made<Shadow>(std::move(visual), std::move(light), point, normal);
    }
    std::shared_ptr<Wrap> createWrap(WrapKind kind, std::shared_ptr<Frame> reference, Vector origin,
                                     Vector direction, Vector up, TextureCoordinates offset,
                                     TextureCoordinates scale) {
        return made<Wrap>(kind, std::move(reference), origin, direction, up, offset, scale);
    }
    std::shared_ptr<FrameInterpolator> createFrameInterpolator() { return made<FrameInterpolator>(); }
    std::shared_ptr<MeshInterpolator> createMeshInterpolator() { return made<MeshInterpolator>(); }
    std::shared_ptr<LightInterpolator> createLightInterpolator() { return made<LightInterpolator>(); }
    std::shared_ptr<MaterialInterpolator> createMaterialInterpolator() { return made<MaterialInterpolator>(); }
    std::shared_ptr<TextureInterpolator> createTextureInterpolator() { return made<TextureInterpolator>(); }
    std::shared_ptr<ViewportInterpolator> createViewportInterpolator() { return made<ViewportInterpolator>(); }

    void addSearchPath(const std::string& folder) { textures_.addSearchPath(folder); }
    void setSearchPath(const std::string& folders) { textures_.setSearchPath(folders); }
    std::string searchPath() const { return textures_.searchPath(); }

    std::shared_ptr<Object> namedObject(const std::string& name) const;

    std::shared_ptr<Device> createDevice(const std::string& kind, int width, int height);
    std::shared_ptr<Viewport> createViewport(const std::shared_ptr<Device>& device,
                                             const std::shared_ptr<Frame>& camera, int x, int y, int width,
                                             int height);

    void tick(float delta);

private:
    void keep(const std::shared_ptr<Object>& object);
    // A new object of a kind that only needs keeping, so that namedObject finds it.
    template <typename T, typename... Args>
    std::shared_ptr<T> made(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        keep(object);
        return object;
    }

    TextureLibrary textures_;
    std::vector<std::weak_ptr<Frame>> frames_;
    std::vector<std::weak_ptr<Viewport>> viewports_;
    std::vector<std::weak_ptr<Object>> objects_;
    std::size_t framesPurgeAt_ = 64, objectsPurgeAt_ = 64;
};

}  // namespace rm
