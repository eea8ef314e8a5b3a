/*
 * Makes the objects of the 3D layer and runs the heartbeat that moves frames and draws viewports.
 * What goes through keep lands in objects_, where namedObject looks; frames and viewports also go
 * into lists of their own, which tick walks. The lists hold weak references, so the root keeps
 * none of these objects alive, and each walk has to lock an entry before using it.
 */
#include "platform/rm/Root.h"

#include <algorithm>

#include "platform/rm/core/Errors.h"

namespace rm {

namespace {
template <typename T>
void purge(std::vector<std::weak_ptr<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
}

// Appends to a list of weak references, dropping the expired ones whenever the
// list has doubled since the last time: with many live objects a purge every
// few additions would scan them all again and again.
template <typename T, typename U>
void append(std::vector<std::weak_ptr<T>>& list, std::size_t& purgeAt, const std::shared_ptr<U>& object) {
    constexpr std::size_t fewest = 64;
    // With 64 entries of which 40 are live, the purge leaves 40 and the next one waits for max(64,
    // 80) = 80 entries.
    if (list.size() >= purgeAt) {
        purge(list);
        purgeAt = std::max(fewest, 2 * list.size());
    }
    list.push_back(object);
}
}  // namespace

Root::Root() = default;
Root::~Root() = default;

void Root::keep(const std::shared_ptr<Object>& object) {
    append(objects_, objectsPurgeAt_, object);
}

std::shared_ptr<Frame> Root::createFrame(const std::shared_ptr<Frame>& parent) {
    auto frame = Frame::create(parent);
    append(frames_, framesPurgeAt_, frame);
    keep(frame);
    return frame;
}

std::shared_ptr<MeshBuilder> Root::createMeshBuilder() {
    auto mb = MeshBuilder::create();
    keep(mb);
    return mb;
}

// The builder made here is not passed to keep, so namedObject does not find it.
Face Root::createFace() { return MeshBuilder::create()->createFace(); }

std::shared_ptr<Material> Root::createMaterial(float power) {
    auto m = std::make_shared<Material>(power);
    keep(m);
    return m;
}

std::shared_ptr<Light> Root::createLight(LightKind kind, PackedColor color) {
    return createLightRGB(kind, redOf(color), greenOf(color), blueOf(color));
}

std::shared_ptr<Light> Root::createLightRGB(LightKind kind, float red, float green, float blue) {
    if (kind != LightKind::Ambient && kind != LightKind::Directional)
        throw vb::RuntimeError(err::InvalidArgument, "only ambient and directional lights are made");
    auto light = std::make_shared<Light>(kind, ColorRGB{red, green, blue});
    keep(light);
    return light;
}

std::shared_ptr<Texture> Root::loadTexture(const std::string& name) {
    return textures_.load(name);
}

std::shared_ptr<Texture> Root::createTexture(int width, int height, std::vector<std::uint32_t> texels) {
    auto texture = std::make_shared<Texture>(width, height, std::move(texels));
    keep(texture);
    return texture;
}

std::shared_ptr<Object> Root::namedObject(const std::string& name) const {
    // An empty name would otherwise match the first live object that has no name.
    if (name.empty()) return nullptr;
    // Purging keeps the order of the list, so of several live objects with one name the one made
    // first is returned.
    for (const auto& w : objects_)
        if (auto o = w.lock(); o && o->name() == name) return o;
    return nullptr;
}

std::shared_ptr<Device> Root::createDevice(const std::string& kind, int width, int height) {
    if (kind != RgbDeviceKind) throw vb::RuntimeError(err::InvalidArgument, "unknown device kind: " + kind);
    auto device = std::make_shared<Device>(width, height);
    keep(device);
    return device;
}

std::shared_ptr<Viewport> Root::createViewport(const std::shared_ptr<Device>& device,
                                               const std::shared_ptr<Frame>& camera, int x, int y, int width,
                                               int height) {
    auto viewport = std::make_shared<Viewport>(device, camera, x, y, width, height);
    // Purged at each creation, without the doubling threshold that append uses for frames and
    // objects.
    purge(viewports_);
    viewports_.push_back(viewport);
    keep(viewport);
    return viewport;
}

void Root::tick(float delta) {
    // All frames move before the first viewport renders, so every viewport of a tick shows the
    // same moment. The loop walks frames_ itself: nothing called from move may create a frame
    // through this root, as append could reallocate the list under it.
    purge(frames_);
    for (const auto& w : frames_)
        if (auto f = w.lock()) f->move(delta);
    purge(viewports_);
    for (const auto& w : viewports_) {
        // The locked pointer keeps the viewport alive until its picture is presented.
        auto vp = w.lock();
        if (!vp) continue;
        vp->clear(clear_flags::All);
        vp->render(vp->camera()->scene());
        vp->device()->update();
    }
}

}  // namespace rm
