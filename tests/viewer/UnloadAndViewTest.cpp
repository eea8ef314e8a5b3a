// The 3D window's paint and its closing, the panel's closing, and the saving
// of the current view.

#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ViewerFixture.h"
#include "platform/rm/Frame.h"
#include "shell/BuildProgress.h"
#include "shell/Shared.h"

// Drives the 3D window and its panel through closing, painting and view saving, then checks the
// exit flag, the windows' visibility and whether the scene survives. A modal box holds up the call
// that opens it, so each test queues its answers in a ModalScript before the step that asks. State
// carries over within a test: a Yes leaves EndFlg at 1, and later closings then ask nothing.
class UnloadAndViewTest : public ViewerFixture {
protected:
    // The order matters: DxSup() is reached only when the build has one, so this can also be
    // called before a build and after a release.
    bool sceneHeld() const { return view()->build().hasDxSup() && view()->build().DxSup().Initialized(); }
};

TEST_F(UnloadAndViewTest, TheViewAsksNoKeepsItsModelYesReleasesItAndLeavesThePanelInert) {
    openView(Start);
    ModalScript script;
    ModalScript::Seen seen;
    // Answers are used in order: the No goes to the first closeView(), the Yes to the second. Only
    // the first box is recorded in `seen`.
    script.answer(QMessageBox::No, &seen).answer(QMessageBox::Yes);
    EXPECT_FALSE(closeView());
    EXPECT_EQ(seen.text, QStringLiteral("終了してよろしいですか？"));
    EXPECT_EQ(seen.title, QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ　の終了"));
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::No);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(shared().EndFlg, 0);
    EXPECT_TRUE(view()->isVisible());
    EXPECT_TRUE(sceneHeld());

    EXPECT_TRUE(closeView());
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shared().EndFlg, 1);
    EXPECT_FALSE(view()->isVisible());
    EXPECT_FALSE(sceneHeld());
    EXPECT_EQ(view()->build().BildFrame, nullptr);
    // The panel stays; its buttons have no scene left to act on.
    EXPECT_TRUE(panel()->isVisible());
    ModalScript none;
    panelControl("Command1")->click();
    panelControl("Command4")->click();
    panelControl("Command15")->click();
    // Runs the event loop briefly, so that anything the clicks queued happens before the checks.
    QTest::qWait(30);
    EXPECT_EQ(none.unexpected(), 0);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(shared().IdoKbn, 0);
    EXPECT_EQ(ended_, 0);
}

TEST_F(UnloadAndViewTest, ThePanelAsksTooButReleasesNothingAndASetExitFlagAsksNothing) {
    openView(Start);
    QWidget* panelWindow = panel()->parentWidget();
    {
        // Scoped so that this script is gone before `none` starts watching for boxes.
        ModalScript script;
        script.answer(QMessageBox::No).answer(QMessageBox::Yes);
        EXPECT_FALSE(panelWindow->close());
        EXPECT_EQ(shared().EndFlg, 0);
        EXPECT_TRUE(panelWindow->close());
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(shared().EndFlg, 1);
    EXPECT_TRUE(sceneHeld());
    // EndFlg is set: the 3D window closes without a question and keeps its scene.
    ModalScript none;
    EXPECT_TRUE(closeView());
    QTest::qWait(30);
    EXPECT_EQ(none.unexpected(), 0);
    EXPECT_TRUE(sceneHeld());
}

TEST_F(UnloadAndViewTest, AYesDuringABuildOrAMotionReleasesTheSceneOnlyOnceTheyHaveUnwound) {
    // During the build: the build goes on with its scene.
    {
        assemble = [this](ModelBuild& build) {
            // The model comes first, so that there is a scene to hold when the window closes
            // inside the builder.
            boxModel(build);
            EXPECT_TRUE(closeView());
            EXPECT_TRUE(sceneHeld());
            // Rendering after the Yes shows that the scene is still usable, not merely present.
            build.DxSup().Render(0);
        };
        ModalScript script;
        script.click(Start).answer(QMessageBox::Yes);
        // openPlan() leaves the settings dialog to this script, which must also answer the
        // question asked in mid-build.
        openPlan();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(builds, 1);
        EXPECT_FALSE(sceneHeld());
        action("Fmenu13")->trigger();
        // Objects given to deleteLater() normally wait for the event loop; this destroys them now,
        // before the second part opens a new view.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // During a motion: the loop stops and the scene goes after it.
    shared().EndFlg = 0;
    assemble = boxModel;
    openView(Start);
    bool heldWhileLooping = false;
    // The click on Command4 returns only when the motion ends, so the closing has to be scheduled
    // beforehand.
    QTimer::singleShot(100, view(), [&] {
        ModalScript script;
        script.answer(QMessageBox::Yes);
        EXPECT_TRUE(closeView());
        heldWhileLooping = view()->build().hasDxSup();
    });
    // A fallback: if the Yes fails to stop the motion, this click is there to end it, and the 4000
    // ms limit below then fails the test instead of letting it hang.
    QTimer::singleShot(5000, view(), [&] { panelControl("Command15")->click(); });
    QElapsedTimer took;
    took.start();
    panelControl("Command4")->click();
    EXPECT_LT(took.elapsed(), 4000);
    EXPECT_TRUE(heldWhileLooping);
    EXPECT_FALSE(sceneHeld());
    EXPECT_EQ(window_->menuState(), MDIKForm::MenuState::View);
}

TEST_F(UnloadAndViewTest, YesToTheExitDuringALongBuildStopsItAtItsNextStepAndEndsTheProgram) {
    constexpr int Items = 10000000;
    int shown = 0;
    int closedIn = 0;
    assemble = [&](ModelBuild& build) {
        boxModel(build);
        for (int i = 1; i <= Items; ++i) {
            // The user closes the main window while the build runs.
            if (i == 10)
                QTimer::singleShot(0, window_.get(), [&] {
                    // `shown` is updated only after showItem() returns, so during step i it is
                    // still i - 1. A closing that runs inside step 10 sees 9 and stores 10.
                    closedIn = shown + 1;
                    window_->close();
                });
            showItem(build.progress(), i, Items);
            shown = i;
        }
    };
    ModalScript script;
    script.click(Start).answer(QMessageBox::Yes);
    openPlan();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(ended_, 1);
    // The step that let the closing run was the build's last.
    EXPECT_GE(closedIn, 10);
    // The interrupted step never reached its assignment: with closedIn at 10, `shown` stays 9.
    EXPECT_EQ(shown, closedIn - 1);
    EXPECT_LT(shown, Items);
    EXPECT_FALSE(window_->isVisible());

    // With the ended copy's lock gone, another copy starts.
    window_.reset();
    lock_.reset();
    ui::InstanceLock second(folder_.filePath(QStringLiteral("run")), QStringLiteral("Mrn3d.lock"));
    EXPECT_TRUE(second.tryAcquire());
}

TEST_F(UnloadAndViewTest, PaintRendersTheModelAgainAndShowsNothingBeforeABuild) {
    openView(Cancel);
    EXPECT_FALSE(view()->grab().isNull());
    EXPECT_FALSE(sceneHeld());

    ModalScript script;
    script.click(Start);
    // The first settings dialog was cancelled; this click brings it up again, and Start now builds
    // the model.
    panelControl("Command1")->click();
    const QImage picture = view()->grab().toImage();
    // The red box in the middle of a black background.
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)).red() > 100, true);
    // Red alone would also pass for a white or grey pixel; zero green rules those out.
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)).green(), 0);
    EXPECT_EQ(picture.pixel(2, 2), qRgb(0, 0, 0));
}

TEST_F(UnloadAndViewTest, DSXYZSavesSixWorldRowsOrNothingWithoutAModel) {
    openView(Cancel);
    Shared& s = shared();
    // A marker value: it survives only if DSXYZ() writes nothing here without a model.
    s.DspPos(0, 0) = 42.0f;
    view()->DSXYZ();
    EXPECT_EQ(s.DspPosFlg, 0);
    EXPECT_EQ(s.DspPos(0, 0), 42.0f);

    ModalScript script;
    script.click(Start);
    panelControl("Command1")->click();
    ModelBuild& build = view()->build();
    build.BildFrame->setPosition(nullptr, 1.0f, 2.0f, 3.0f);
    build.BildFrame->setOrientation(nullptr, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    const auto camera = build.DxSup().Camera();
    camera->setPosition(nullptr, -4.0f, 5.0f, -6.0f);
    camera->setOrientation(nullptr, {0.0f, -1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    view()->DSXYZ();
    EXPECT_EQ(s.DspPosFlg, 1);
    // Rows 0 to 2 are the model frame's position, direction and up vector, rows 3 to 5 the
    // camera's. The two frames differ in every row, so swapped frames would show.
    const float rows[6][3] = {{1, 2, 3}, {1, 0, 0}, {0, 0, 1}, {-4, 5, -6}, {0, -1, 0}, {1, 0, 0}};
    for (int row = 0; row < 6; ++row)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(s.DspPos(row, c), rows[row][c], 1e-5f) << row << "," << c;
}
