/*
 * Passes the creation and lookup of scene objects on to the root that Init makes. These calls
 * reach RmRoot through need, so one made before set-up or after Quit raises ObjectNotSet. A frame
 * or wrap made without naming a frame is tied to SceneFrame. Camera reads from the viewport and
 * showMessage goes to the host, so these two do not use the root.
 */
#include "scene/Dx7D3drmSupport.h"

#include "scene/SceneErrors.h"

using scene::need;

// SceneHost is abstract and cannot be copied, so host_ refers to the caller's object, which must
// outlive this one.
Dx7D3drmSupport::Dx7D3drmSupport(scene::SceneHost& host) : host_(host) {}

// Does not call Quit; call that first to put back a hidden cursor or a full-screen window.
Dx7D3drmSupport::~Dx7D3drmSupport() = default;

// Init does not store the camera itself but hands it to the viewport, so this raises ObjectNotSet
// once Quit has released the viewport.
std::shared_ptr<rm::Frame> Dx7D3drmSupport::Camera() const { return need(CurViewport).camera(); }

rm::Face Dx7D3drmSupport::CreateFace() { return need(RmRoot).createFace(); }

std::shared_ptr<rm::Frame> Dx7D3drmSupport::CreateFrame() { return need(RmRoot).createFrame(SceneFrame); }

// A null fm goes on as it is, which is also how makeScene asks for the scene frame; it does not
// fall back to SceneFrame.
std::shared_ptr<rm::Frame> Dx7D3drmSupport::CreateFrame(const std::shared_ptr<rm::Frame>& fm) {
    return need(RmRoot).createFrame(fm);
}

std::shared_ptr<rm::MeshBuilder> Dx7D3drmSupport::CreateMeshBuilder() { return need(RmRoot).createMeshBuilder(); }

// This and CreateProgressiveMesh give a plain mesh builder, so a change to CreateMeshBuilder
// reaches all three.
std::shared_ptr<rm::MeshBuilder> Dx7D3drmSupport::CreateMesh() { return CreateMeshBuilder(); }

std::shared_ptr<rm::MeshBuilder> Dx7D3drmSupport::CreateProgressiveMesh() { return CreateMeshBuilder(); }

std::shared_ptr<rm::Material> Dx7D3drmSupport::CreateMaterial(float v) { return need(RmRoot).createMaterial(v); }

std::shared_ptr<rm::Texture> Dx7D3drmSupport::LoadTexture(const std::string& filename) {
    return need(RmRoot).loadTexture(filename);
}

std::shared_ptr<rm::Light> Dx7D3drmSupport::CreateLight(std::int32_t lt, rm::PackedColor color) {
    // lt is cast without a range check, so the caller must pass a number that rm::LightKind has.
    return need(RmRoot).createLight(static_cast<rm::LightKind>(lt), color);
}

std::shared_ptr<rm::Light> Dx7D3drmSupport::CreateLightRGB(std::int32_t lt, float r, float g, float b) {
    return need(RmRoot).createLightRGB(static_cast<rm::LightKind>(lt), r, g, b);
}

std::shared_ptr<rm::Animation> Dx7D3drmSupport::CreateAnimation() { return need(RmRoot).createAnimation(); }

std::shared_ptr<rm::AnimationSet> Dx7D3drmSupport::CreateAnimationSet() { return need(RmRoot).createAnimationSet(); }

std::shared_ptr<rm::Shadow> Dx7D3drmSupport::CreateShadow(const MeshBuilderRef& visual,
                                                          const std::shared_ptr<rm::Light>& lt, float px, float py,
                                                          float pz, float nx, float ny, float nz) {
    return need(RmRoot).createShadow(visual, lt, {px, py, pz}, {nx, ny, nz});
}

std::shared_ptr<rm::Wrap> Dx7D3drmSupport::CreateWrap(std::int32_t wp, float ax, float ay, float az, float dx,
                                                      float dy, float dz, float ux, float uy, float uz, float au,
                                                      float av, float su, float sv) {
    return CreateWrap(wp, ax, ay, az, dx, dy, dz, ux, uy, uz, au, av, su, sv, SceneFrame);
}

std::shared_ptr<rm::Wrap> Dx7D3drmSupport::CreateWrap(std::int32_t wp, float ax, float ay, float az, float dx,
                                                      float dy, float dz, float ux, float uy, float uz, float au,
                                                      float av, float su, float sv,
                                                      const std::shared_ptr<rm::Frame>& fmRef) {
    // fmRef comes last in the parameters but second here; the floats keep their given order, in
    // groups of 3, 3, 3, 2 and 2.
    return need(RmRoot).createWrap(static_cast<rm::WrapKind>(wp), fmRef, {ax, ay, az}, {dx, dy, dz}, {ux, uy, uz},
                                   {au, av}, {su, sv});
}

std::shared_ptr<rm::FrameInterpolator> Dx7D3drmSupport::CreateInterpolatorFrame() {
    return need(RmRoot).createFrameInterpolator();
}

std::shared_ptr<rm::MeshInterpolator> Dx7D3drmSupport::CreateInterpolatorMesh() {
    return need(RmRoot).createMeshInterpolator();
}

std::shared_ptr<rm::LightInterpolator> Dx7D3drmSupport::CreateInterpolatorLight() {
    return need(RmRoot).createLightInterpolator();
}

std::shared_ptr<rm::MaterialInterpolator> Dx7D3drmSupport::CreateInterpolatorMaterial() {
    return need(RmRoot).createMaterialInterpolator();
}

std::shared_ptr<rm::TextureInterpolator> Dx7D3drmSupport::CreateInterpolatorTexture() {
    return need(RmRoot).createTextureInterpolator();
}

std::shared_ptr<rm::ViewportInterpolator> Dx7D3drmSupport::CreateInterpolatorViewport() {
    return need(RmRoot).createViewportInterpolator();
}

void Dx7D3drmSupport::AddSearchPath(const std::string& PathName) { need(RmRoot).addSearchPath(PathName); }

void Dx7D3drmSupport::SetSearchPath(const std::string& PathNames) { need(RmRoot).setSearchPath(PathNames); }

std::string Dx7D3drmSupport::GetSearchPath() const { return need(RmRoot).searchPath(); }

std::shared_ptr<rm::Object> Dx7D3drmSupport::GetNamedObject(const std::string& ObjectName) const {
    return need(RmRoot).namedObject(ObjectName);
}

// Needs only the host, so it still works after Quit has released the scene, which is when
// judgeSetUp uses it.
void Dx7D3drmSupport::showMessage(const std::string& text, const std::string& title) const {
    host_.showMessage(text, title);
}
