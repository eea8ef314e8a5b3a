#include "model/ModelAssembly.h"

#include <cmath>
#include <functional>

#include "model/Assembly.h"
#include "model/Floors.h"
#include "model/Foundation.h"
#include "model/Ground.h"
#include "model/RoofPhase.h"
#include "model/WallPass.h"
#include "platform/rm/Frame.h"
#include "platform/rm/Viewport.h"
#include "roof/PlanReload.h"
#include "roof/RoofTables.h"
#include "shell/BuildProgress.h"
#include "shell/Shared.h"

namespace {

// Viewport, lights and background of a fresh scene.
void setUpScene(Dx7D3drmSupport& dx) {
    const Shared& s = shared();
    dx.Viewport()->setField(2.0f);
    dx.Viewport()->setFront(2.0f);
    dx.Viewport()->setBack(500.0f);

    dx.Scene()->addLight(dx.CreateLightRGB(0, 0.4f, 0.4f, 0.4f));
    auto sunFrame = dx.CreateFrame();
    sunFrame->addLight(dx.CreateLightRGB(3, 1.0f, 1.0f, 1.0f));
    sunFrame->setOrientation(nullptr, {-1.0f, -1.0f, 1.0f}, {0.0f, 0.0f, 1.0f});

    dx.Scene()->setSceneBackgroundRGB(s.ColTbl(7, 0), s.ColTbl(7, 1), s.ColTbl(7, 2));
}

// 450 mm under a foundation of 500 mm or more, else 50 mm less than the foundation.
vb::Integer foundStep() {
    const vb::Integer found = shared().KaiTaka(1);
    return found >= 500 ? vb::Integer{450} : vb::sub16(found, 50);
}

// The model frame with its four group meshes, at the start position. The
// fittings go in as they are: nothing builds on them after this, so a copy
// would only cost the time of copying every fitting.
void assembleModel(model::Assembly& a) {
    ModelBuild& b = a.b;
    b.BildFrame = a.dx.CreateFrame();
    b.BildFrame->addVisual(a.GroundMesh);
    b.BildFrame->addVisual(a.StructMesh);
    b.BildFrame->addVisual(a.RoofMesh);
    b.BildFrame->addVisual(a.FitMesh);
    b.BildFrame->setPosition(nullptr, 0.0f, -20.0f, static_cast<float>(50.0 * std::sqrt(2.0)));
}

// The saved view: model frame and camera as the last view left them.
void restoreView(Dx7D3drmSupport& dx, rm::Frame& model) {
    const Shared& s = shared();
    const auto row = [&s](int r) { return rm::Vector{s.DspPos(r, 0), s.DspPos(r, 1), s.DspPos(r, 2)}; };
    const rm::Vector pos = row(0), camPos = row(3);
    model.setPosition(nullptr, pos.x, pos.y, pos.z);
    model.setOrientation(nullptr, row(1), row(2));
    dx.Camera()->setPosition(nullptr, camPos.x, camPos.y, camPos.z);
    dx.Camera()->setOrientation(nullptr, row(4), row(5));
}

}  // namespace

void aaa(ModelBuild& build) {
    Shared& s = shared();
    build.progress().setPhaseText("初期設定中");
    build.progress().letEventsRun();

    Dx7D3drmSupport& dx = build.DxSup();
    if (!dx.Init(&build.window(), "IID_IDirect3DRGBDevice")) return;
    setUpScene(dx);
    model::Assembly a(build);
    // Every build starts from the plan as stored: an earlier build's roof phase
    // edited the wall table, and the phases before the roofs would see that.
    roof::reloadPlan(std::ref(a.planErrors));
    // No phase before the roofs may see the roof data of an earlier build.
    roof::redimRoofTables(s.KaiTaka(9), roof::EdgesBeforeRoofBuild);

    model::buildGround(a);
    a.FoundStep = foundStep();
    a.StructMesh = dx.CreateMeshBuilder();
    build.MBuild = dx.CreateMeshBuilder();
    a.FitMesh = dx.CreateMeshBuilder();

    model::buildFloors(a);
    model::buildFoundation(a);
    model::buildRoofs(a);
    model::buildWalls(a);

    assembleModel(a);
    if (s.DspPosFlg == 1) restoreView(dx, *build.BildFrame);
    dx.Render(0);
    s.IdoKbn = 0;
}
