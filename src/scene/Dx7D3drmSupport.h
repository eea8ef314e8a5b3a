#pragma once

// Dx7D3drmSupport: scene support. One instance owns the retained-mode root,
// the scene, the camera, a device and its viewport on one window, and offers
// the rest of the program its life cycle, rendering, the polling animation
// loop, colour helpers, face adders and mesh primitives.
//
//   Objects (SceneSupport.cpp)
//     Direct3DRM, Scene, Camera, Viewport, Device      the objects held
//     CreateFace, CreateFrame, CreateMeshBuilder, CreateMesh, CreateMaterial,
//     LoadTexture, CreateLight, CreateLightRGB, CreateProgressiveMesh,
//     CreateAnimation, CreateAnimationSet, CreateShadow, CreateWrap,
//     CreateInterpolatorFrame, CreateInterpolatorMesh, CreateInterpolatorLight,
//     CreateInterpolatorMaterial, CreateInterpolatorTexture, CreateInterpolatorViewport
//     AddSearchPath, SetSearchPath, GetSearchPath, GetNamedObject
//   Life cycle (SceneLifeCycle.cpp)
//     Init, Quit, Render, Tick, IsFullScreen, Initialized, HideCursor, ShowCursor
//   Polling animation loop (AnimationLoop.cpp)
//     SetTimer, KillTimer
//   Devices and full-screen mode (DeviceModes.cpp)
//     InitFull, SelectDevice, ResizeDevice, SwitchToFull, SwitchToNormal,
//     Flip, BackSurface, PrimarySurface
//   Face adders (FaceAdders.cpp)
//     AddFace, AddFace2, AddCurvedFace, AddCurvedFace2
//   Mesh primitives (Primitives.cpp)
//     Cylinder, Cube, Prism, Sphere, Rotator, FreeColumn
//   Height field and rotation (HeightField.cpp); spline (Spline.cpp)
//     Plot, Rotate, Spline
//   Colours, text, textures, coordinates (ColorMembers.cpp, SurfaceMembers.cpp)
//     RGB, RGBA, GetRed, GetGreen, GetBlue, GetAlpha, GetRGB, GetRGBA, VBColor,
//     QBColor, DrawText, SetForeColor, SetFont, CreateTexture, SceneToViewport,
//     ViewportToScene, FrameToScene, SceneToFrame
//   Snapshot (SaveScene.cpp)
//     SaveScene
//
// The window is a SceneWindow; the clock, event dispatch, message boxes, the
// cursor and the system colours come from the SceneHost given at creation.
// A member that needs an object which is not set raises err::ObjectNotSet.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/rm/Root.h"
#include "platform/vb/Integer.h"
#include "platform/vb/Table.h"
#include "platform/vb/Value.h"
#include "scene/Animated.h"
#include "scene/SceneHost.h"
#include "scene/SceneWindow.h"
#include "scene/StepLog.h"
#include "scene/Surface.h"
#include "scene/ValueList.h"
#include "scene/WindowClipper.h"

class Dx7D3drmSupport {
public:
    using MeshBuilderRef = std::shared_ptr<rm::MeshBuilder>;
    using SingleList = vb::Table<float, 1>;

    explicit Dx7D3drmSupport(scene::SceneHost& host);
    ~Dx7D3drmSupport();
    Dx7D3drmSupport(const Dx7D3drmSupport&) = delete;
    Dx7D3drmSupport& operator=(const Dx7D3drmSupport&) = delete;

    // Objects.
    std::shared_ptr<rm::Root> Direct3DRM() const { return RmRoot; }
    std::shared_ptr<rm::Frame> Scene() const { return SceneFrame; }
    std::shared_ptr<rm::Frame> Camera() const;
    std::shared_ptr<rm::Viewport> Viewport() const { return CurViewport; }
    std::shared_ptr<rm::Device> Device() const { return CurDevice; }

    rm::Face CreateFace();
    // A child of the scene.
    std::shared_ptr<rm::Frame> CreateFrame();
    // A child of fm; an explicit null gives a frame without parent.
    std::shared_ptr<rm::Frame> CreateFrame(const std::shared_ptr<rm::Frame>& fm);
    std::shared_ptr<rm::MeshBuilder> CreateMeshBuilder();
    // Our layer has one kind of mesh: the mesh builder.
    std::shared_ptr<rm::MeshBuilder> CreateMesh();
    std::shared_ptr<rm::MeshBuilder> CreateProgressiveMesh();
    std::shared_ptr<rm::Material> CreateMaterial(float v);
    std::shared_ptr<rm::Texture> LoadTexture(const std::string& filename);
    std::shared_ptr<rm::Light> CreateLight(std::int32_t lt, rm::PackedColor color);
    std::shared_ptr<rm::Light> CreateLightRGB(std::int32_t lt, float r, float g, float b);
    std::shared_ptr<rm::Animation> CreateAnimation();
    std::shared_ptr<rm::AnimationSet> CreateAnimationSet();
    // The shadow of the visual from the light on the plane through (px, py, pz) with the normal (nx, ny, nz).
    std::shared_ptr<rm::Shadow> CreateShadow(const MeshBuilderRef& visual, const std::shared_ptr<rm::Light>& lt,
                                             float px, float py, float pz, float nx, float ny, float nz);
    // A wrap of kind wp (0 flat, 1 cylinder, 2 sphere) with the origin a, direction d, up u,
    // offsets au, av and scales su, sv, standing in the scene.
    std::shared_ptr<rm::Wrap> CreateWrap(std::int32_t wp, float ax, float ay, float az, float dx, float dy, float dz,
                                         float ux, float uy, float uz, float au, float av, float su, float sv);
    // The same standing in fmRef; an explicit null stands it in the world.
    std::shared_ptr<rm::Wrap> CreateWrap(std::int32_t wp, float ax, float ay, float az, float dx, float dy, float dz,
                                         float ux, float uy, float uz, float au, float av, float su, float sv,
                                         const std::shared_ptr<rm::Frame>& fmRef);
    std::shared_ptr<rm::FrameInterpolator> CreateInterpolatorFrame();
    std::shared_ptr<rm::MeshInterpolator> CreateInterpolatorMesh();
    std::shared_ptr<rm::LightInterpolator> CreateInterpolatorLight();
    std::shared_ptr<rm::MaterialInterpolator> CreateInterpolatorMaterial();
    std::shared_ptr<rm::TextureInterpolator> CreateInterpolatorTexture();
    std::shared_ptr<rm::ViewportInterpolator> CreateInterpolatorViewport();

    void AddSearchPath(const std::string& PathName);
    void SetSearchPath(const std::string& PathNames);
    std::string GetSearchPath() const;
    std::shared_ptr<rm::Object> GetNamedObject(const std::string& ObjectName) const;

    // Life cycle.
    bool Init(scene::SceneWindow* hwndOwner, const std::string& DeviceGuid);
    void Quit();
    void Render(std::int32_t RenderOptions);
    void Tick(float delta);
    bool IsFullScreen() const { return FullScreenFlg; }
    bool Initialized() const { return InitDone; }
    void HideCursor();
    void ShowCursor();

    // The polling animation loop.
    void SetTimer(scene::Animated& AnimateCallback, std::int32_t msec);
    void KillTimer() { TimerRunning = false; }

    // Devices and full-screen mode.
    bool InitFull(scene::SceneWindow* hwndOwner, std::int32_t nWidth, std::int32_t nHeight, std::int32_t nBitDepth,
                  const std::string& DeviceGuid);
    bool SelectDevice(const std::string& DeviceGuid);
    bool ResizeDevice();
    bool SwitchToFull(std::int32_t nWidth, std::int32_t nHeight, std::int32_t nBitDepth);
    bool SwitchToNormal();
    void Flip();
    std::shared_ptr<scene::Surface> BackSurface() const { return BackSurf; }
    std::shared_ptr<scene::Surface> PrimarySurface() const { return PrimarySurf; }

    // Face adders: the list is the vertex indexes, or one value holding an array
    // of them; builders that hold plain indexes pass them as they are.
    vb::Value AddFace(const MeshBuilderRef& mb, scene::ValueList v);
    std::int32_t AddFace2(const MeshBuilderRef& mb, scene::ValueList v);
    std::int32_t AddFace(const MeshBuilderRef& mb, std::span<const std::int32_t> v);
    std::int32_t AddFace2(const MeshBuilderRef& mb, std::span<const std::int32_t> v);
    std::int32_t AddCurvedFace(const MeshBuilderRef& mb, scene::ValueList v);
    std::int32_t AddCurvedFace2(const MeshBuilderRef& mb, scene::ValueList v);

    // Mesh primitives. A missing outline or colour list is a null pointer.
    void Cylinder(const MeshBuilderRef& mb, vb::Integer n, float r1, float r2, float h);
    void Cube(const MeshBuilderRef& mb, float r1, float& r2, float& r3);
    void Prism(const MeshBuilderRef& mb, vb::Integer n, float r1, float r2, float h);
    void Sphere(const MeshBuilderRef& mb, vb::Integer n, float r1, float& r2, float& r3, float SpanAngle);
    void Rotator(const MeshBuilderRef& mb, vb::Integer n, const vb::Value& xyData, float CreaseAngle,
                 const vb::Value* ColorData = nullptr);
    void FreeColumn(const MeshBuilderRef& mb, const vb::Value* xzData1, const vb::Value* xzData2, float h,
                    float CreaseAngle);

    // Height field, rotation and spline. The height data is an array of
    // columns along X, each an array of heights along Z.
    void Plot(const MeshBuilderRef& mb, const vb::Value& d, std::int32_t iXOrg, std::int32_t iYOrg, bool bCurved,
              bool bOneSide);
    void Rotate(const MeshBuilderRef& mb, float ax, float ay, float az, float theta);
    vb::Value Spline(const vb::Value& aData, vb::Integer n);

    // Colours.
    rm::PackedColor RGB(float r, float g, float b) const;
    rm::PackedColor RGBA(float r, float g, float b, float a) const;
    float GetRed(rm::PackedColor d3dColor) const;
    float GetGreen(rm::PackedColor d3dColor) const;
    float GetBlue(rm::PackedColor d3dColor) const;
    float GetAlpha(rm::PackedColor d3dColor) const;
    void GetRGB(rm::PackedColor d3dColor, float& r, float& g, float& b) const;
    void GetRGBA(rm::PackedColor d3dColor, float& r, float& g, float& b, float& a) const;
    // A window-system colour (red in the lowest byte; a high byte of 0x80 names a system colour).
    rm::PackedColor VBColor(std::uint32_t color) const;
    rm::PackedColor QBColor(std::int32_t nIndex) const;

    // Text over the full-screen picture; nothing in windowed mode.
    void DrawText(std::int32_t X, std::int32_t Y, const std::string& Text, bool bUpdatePos);
    void SetForeColor(std::uint32_t color);
    void SetFont(const scene::TextFont& Font);

    // A texture of a picture in memory (its alpha is not kept).
    std::shared_ptr<rm::Texture> CreateTexture(const rm::Image& hBitmap);

    // Point conversions, in place.
    void SceneToViewport(rm::Vector& vec) const;
    void ViewportToScene(rm::Vector& vec) const;
    void FrameToScene(const std::shared_ptr<rm::Frame>& fm, rm::Vector& vec) const;
    void SceneToFrame(const std::shared_ptr<rm::Frame>& fm, rm::Vector& vec) const;

    // Writes what the device shows as a 24-bit bitmap file; a failure is shown, not raised.
    void SaveScene(const std::string& filename);

private:
    // The state of the one running polling loop.
    struct TimerLoop {
        scene::Animated* callback;
        std::int32_t msec;
        std::int32_t last;
    };
    // A device and a viewport over all of it.
    struct DevicePair {
        std::shared_ptr<rm::Device> device;
        std::shared_ptr<rm::Viewport> viewport;
    };

    void ReplaceDevice(const DevicePair& pair);
    static void MakeSplineTable(const SingleList& x, const SingleList& y, SingleList& z, std::int32_t n);
    static float EvalSpline(const SingleList& x, const SingleList& y, const SingleList& z, std::int32_t n,
                            float t);

    // The first steps of a set-up: the root, the scene and the camera under it.
    void makeScene(scene::StepLog& step, std::shared_ptr<rm::Frame>& camera);
    // The end of a set-up: on a failed step everything is released and the
    // message shown; otherwise the instance is set up.
    bool judgeSetUp(const scene::StepLog& step, const char* failureMessage);
    // The end of a mode switch: on a failed step, fallBack runs and the message
    // is shown; otherwise the new mode is rendered.
    template <typename FallBack>
    bool judgeSwitch(const scene::StepLog& step, FallBack fallBack, const char* failureMessage);
    // Installs a pair made by steps that did not fail, and renders with it;
    // false when a step or the installing failed.
    bool installNewDevice(scene::StepLog& step, const DevicePair& pair);

    // A device of the kind in use, shown on the window through the clipper.
    std::shared_ptr<rm::Device> windowDevice(int width, int height);
    // A device of the kind in use, drawing into the full-screen back buffer.
    std::shared_ptr<rm::Device> backBufferDevice();
    // The device with a viewport through the current camera.
    DevicePair withViewport(std::shared_ptr<rm::Device> device);
    // The window changes to full screen and the display mode is set, for a
    // mode no larger than the screen at a depth the device's pictures show at
    // unchanged; a refused mode leaves none set.
    void enterFullScreen(std::int32_t nWidth, std::int32_t nHeight, std::int32_t nBitDepth);
    void leaveFullScreen();
    // The surfaces of the display mode set: none is made while no mode is set,
    // so a refused mode makes nothing of its size.
    void makeFlippingChain();
    // A clear of the viewport wipes the text drawn on the full-screen back buffer too.
    void wipeBackBufferTexts();
    void showMessage(const std::string& text, const std::string& title = {}) const;

    scene::SceneHost& host_;

    std::shared_ptr<rm::Root> RmRoot;
    std::shared_ptr<rm::Frame> SceneFrame;
    std::shared_ptr<rm::Viewport> CurViewport;
    std::shared_ptr<rm::Device> CurDevice;
    std::shared_ptr<scene::WindowClipper> WinClipper;
    std::shared_ptr<scene::Surface> PrimarySurf;
    std::shared_ptr<scene::Surface> BackSurf;
    scene::WindowRect WinRect;
    bool TimerRunning = false;
    scene::SceneWindow* OwnerWnd = nullptr;
    std::string DeviceKind;
    bool FullScreenFlg = false;
    bool SwitchingFlg = false;
    bool CursorHidden = false;
    bool InitDone = false;
    // The running loop, if any: a further SetTimer hands its callback to it.
    TimerLoop* runningLoop_ = nullptr;
    // The display mode full-screen mode has set, if any.
    struct DisplayMode {
        std::int32_t width, height;
    };
    std::optional<DisplayMode> displayMode_;
};
