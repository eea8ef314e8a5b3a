/*
 * Starts the program on a one-room plan and puts a small test model in place of the real one.
 * SetUp() writes the plan before the start and registers an opener that counts a build and then
 * calls assemble. openView() queues the answer to the settings dialog before openPlan() brings it
 * up, as the dialog blocks until it is answered.
 */
#include "ViewerFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "PlanWriter.h"
#include "platform/rm/Device.h"
#include "platform/rm/Frame.h"
#include "platform/rm/MeshBuilder.h"
#include "shell/Shared.h"
#include "viewer/CGStart.h"

void boxModel(ModelBuild& build) {
    Dx7D3drmSupport& dx = build.DxSup();
    // If the device cannot be set up, the builder leaves BildFrame untouched and draws nothing.
    if (!dx.Init(&build.window(), rm::RgbDeviceKind)) return;
    dx.Scene()->addLight(dx.CreateLightRGB(0, 1.0f, 1.0f, 1.0f));
    const auto box = dx.CreateMeshBuilder();
    float b = 1.0f, c = 1.0f;
    dx.Cube(box, 1.0f, b, c);
    box->setColorRGB(1.0f, 0.0f, 0.0f);
    build.BildFrame = dx.CreateFrame();
    build.BildFrame->addVisual(box);
    build.BildFrame->setPosition(nullptr, 0.0f, 0.0f, 10.0f);
    dx.Render(0);
}

void ViewerFixture::SetUp() {
    ProgramFixture::SetUp();
    fixtures::Plan plan;
    plan.storeys.resize(2);
    plan.storeys[0].rooms.push_back({0, 0, 960, 960, 1});
    fixtures::writePlan(dataDir().toStdString(), "PLAN01", plan);
    assemble = boxModel;
    start({}, [this](MDIKForm& main) {
        // assemble is looked up at build time through this, so a test may replace it after
        // SetUp().
        CGStartWith(main, [this](ModelBuild& build) {
            ++builds;
            assemble(build);
        });
    });
}

void ViewerFixture::openView(const QString& settingsButton) {
    ModalScript settings;
    settings.click(settingsButton);
    openPlan();
    ASSERT_TRUE(settings.done());
}

void ViewerFixture::openPlan() {
    shared().PlanNo = "PLAN01";
    window_->CGget();
}

Form3d* ViewerFixture::view() const { return window_->findChild<Form3d*>(); }

Form3dmenu* ViewerFixture::panel() const { return window_->findChild<Form3dmenu*>(); }

bool ViewerFixture::closeView() const { return view()->parentWidget()->close(); }
