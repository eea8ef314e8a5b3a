// The navigation panel's motions: what each motion member sets, and the
// polling loop that the buttons run until a stop.

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ViewerFixture.h"
#include "platform/rm/Frame.h"
#include "shell/Shared.h"

namespace {

// Decides which values a case is checked against: a Turn against a frame's rotation axis and
// angle, a Move against the model frame's velocity.
enum class Kind { Turn, Move };

// For a Turn `axis` is the expected rotation axis, for a Move it is the expected velocity. The
// turn speed is not in the table because it comes from Combo1.
struct MemberCase {
    const char* name;
    void (Form3d::*member)();
    Kind kind;
    rm::Vector axis;
};

// The entries come in pairs of opposite directions, so a swapped sign or a swapped pair of members
// fails by name. The same turn axes hold for the model and for the camera.
const MemberCase Members[] = {
    {"dwdsp", &Form3d::dwdsp, Kind::Turn, {-1, 0, 0}},   {"updsp", &Form3d::updsp, Kind::Turn, {1, 0, 0}},
    {"lfdsp", &Form3d::lfdsp, Kind::Turn, {0, 1, 0}},    {"ridsp", &Form3d::ridsp, Kind::Turn, {0, -1, 0}},
    {"dwdspss", &Form3d::dwdspss, Kind::Turn, {0, 0, 1}}, {"dwdsprr", &Form3d::dwdsprr, Kind::Turn, {0, 0, -1}},
    {"lfdsp2", &Form3d::lfdsp2, Kind::Move, {0, -1, 0}},  {"ridsp2", &Form3d::ridsp2, Kind::Move, {0, 1, 0}},
    {"updsp2", &Form3d::updsp2, Kind::Move, {1, 0, 0}},   {"dwdsp2", &Form3d::dwdsp2, Kind::Move, {-1, 0, 0}},
    {"lfdsp3", &Form3d::lfdsp3, Kind::Move, {0, 0, -1}},  {"ridsp3", &Form3d::ridsp3, Kind::Move, {0, 0, 1}},
};

// A failure is reported at these lines and not at the caller, so a caller that loops needs a
// SCOPED_TRACE to tell its cases apart.
void expectVector(rm::Vector actual, rm::Vector expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

float distance(rm::Vector a, rm::Vector b) { return rm::length(a - b); }

}  // namespace

class MotionTest : public ViewerFixture {
protected:
    // Every test starts from a confirmed opening, because model() and camera() go through the open
    // view.
    void SetUp() override {
        ViewerFixture::SetUp();
        openView(Start);
    }
    // Looked up through the view on each call, so after a rebuild or a new opening it gives the
    // current frame. Don't keep the reference across either.
    rm::Frame& model() const { return *view()->build().BildFrame; }
    rm::Frame& camera() const { return *view()->build().DxSup().Camera(); }
    // Runs `action` `ms` milliseconds from now, inside whatever loop runs then.
    void at(int ms, std::function<void()> action) { QTimer::singleShot(ms, view(), std::move(action)); }
};

TEST_F(MotionTest, EachMemberSetsItsTurnOrMoveAndClearsTheOtherKind) {
    // Option1_0 makes turns act on the model frame, Option1_1 on the camera frame. Moves ignore
    // the choice.
    for (const bool building : {true, false}) {
        panelControl<QRadioButton>(building ? "Option1_0" : "Option1_1")->setChecked(true);
        // The rounds use different speeds, so an angle left over from the first round cannot pass
        // in the second.
        panelControl<QComboBox>("Combo1")->setCurrentText(building ? QStringLiteral("5") : QStringLiteral("9"));
        // The number in the box counts hundredths: "5" gives a rotation angle of 0.05, "9" gives
        // 0.09.
        const float speed = building ? 0.05f : 0.09f;
        for (const MemberCase& c : Members) {
            SCOPED_TRACE(std::string(c.name) + (building ? " building" : " viewpoint"));
            // Start from the other kind of motion, which the member must clear.
            if (c.kind == Kind::Turn)
                view()->lfdsp3();
            else
                view()->dwdsp();
            (view()->*c.member)();
            // At most one of the two flags is true. For a Move both are false, so both angles must
            // be back at 0 after the turn that was started first.
            const bool modelTurns = c.kind == Kind::Turn && building;
            const bool cameraTurns = c.kind == Kind::Turn && !building;
            EXPECT_FLOAT_EQ(model().rotationAngle(), modelTurns ? speed : 0.0f);
            EXPECT_FLOAT_EQ(camera().rotationAngle(), cameraTurns ? speed : 0.0f);
            // The axis is compared just for the frame that turns, since at angle 0 it has no
            // effect.
            if (modelTurns) expectVector(model().rotationAxis(), c.axis);
            if (cameraTurns) expectVector(camera().rotationAxis(), c.axis);
            // Moves go one unit per time unit, always on the model frame.
            expectVector(model().velocity(), c.kind == Kind::Move ? c.axis : rm::Vector{});
            expectVector(camera().velocity(), {});
        }
    }
}

// The click on Command4 does not return while the motion runs, so everything to be seen during it
// is queued beforehand with at(). The code goes 1, 3, 9 and back to 0, and one stop is enough
// although two buttons were pressed inside the loop.
TEST_F(MotionTest, TheLoopRunsUntilOneStopEndsItAndAnotherCodeSwitchesAtOnce) {
    const rm::Vector startDirection = model().orientation(nullptr).direction;
    const rm::Vector startPosition = model().position(nullptr);
    // Shows that the last step ran. If the loop ended early, the expectations inside the lambdas
    // would be skipped without a failure.
    bool checked = false;
    at(150, [&] {
        EXPECT_EQ(shared().IdoKbn, 1);
        EXPECT_GT(distance(model().orientation(nullptr).direction, startDirection), 1e-3f);
        // The menus stand as with the view open: "閉じる" is on.
        EXPECT_EQ(window_->menuState(), MDIKForm::MenuState::View);
        // This click arrives inside the loop started by Command4. It must change the running
        // motion rather than end it.
        panelControl("Command2")->click();
    });
    at(300, [&] {
        EXPECT_EQ(shared().IdoKbn, 3);
        // The axis of `lfdsp` in the table above, so the second button has replaced the first
        // one's turn.
        expectVector(model().rotationAxis(), {0, 1, 0});
        panelControl("Command10")->click();
    });
    at(450, [&] {
        EXPECT_EQ(shared().IdoKbn, 9);
        EXPECT_GT(distance(model().position(nullptr), startPosition), 1.0f);
        checked = true;
        panelControl("Command14")->click();
    });
    // A fallback: should Command14 fail to stop the motion, this click lets the test go on to its
    // expectations instead of hanging.
    at(5000, [&] { panelControl("Command15")->click(); });
    // Blocks until one of the queued clicks stops the motion.
    panelControl("Command4")->click();
    EXPECT_TRUE(checked);
    EXPECT_EQ(shared().IdoKbn, 0);
    EXPECT_EQ(window_->menuState(), MDIKForm::MenuState::View);
}

TEST_F(MotionTest, TheSameCodeAgainStopsEvenFromAnotherButtonAndThenStartsAgain) {
    // "／" has the code of the running "↑": it stops instead of rolling.
    at(100, [&] { panelControl("Command12")->click(); });
    at(5000, [&] { panelControl("Command15")->click(); });
    QElapsedTimer took;
    took.start();
    panelControl("Command4")->click();
    // The stop is due at 100 ms and the fallback at 5000 ms, so less than 4000 ms proves that
    // Command12 did the stopping.
    EXPECT_LT(took.elapsed(), 4000);
    EXPECT_EQ(shared().IdoKbn, 0);
    // Still the axis of `dwdsp`: the second button must not leave its own axis behind when it
    // stops the motion.
    expectVector(model().rotationAxis(), {-1, 0, 0});

    // qWait() processes events, so a motion still alive would change the direction during the 100
    // ms.
    const rm::Vector stopped = model().orientation(nullptr).direction;
    QTest::qWait(100);
    expectVector(model().orientation(nullptr).direction, stopped);
    at(100, [&] { panelControl("Command4")->click(); });
    // The 5000 ms timer queued above is still pending and bounds this second run as well.
    panelControl("Command4")->click();
    EXPECT_EQ(shared().IdoKbn, 0);
    EXPECT_GT(distance(model().orientation(nullptr).direction, stopped), 1e-3f);
}

TEST_F(MotionTest, CloseViewDuringAMotionStopsItAndClosesTheView) {
    // A QPointer turns null when its object is destroyed, which lets the test ask later whether
    // the windows are gone.
    const QPointer<Form3d> shown = view();
    const QPointer<Form3dmenu> shownPanel = panel();
    bool closeWasOn = false;
    bool stoppedByHand = false;
    at(150, [&] {
        // Read before the trigger, because the close takes the menus to their idle state.
        closeWasOn = action("Fmenu13")->isEnabled();
        action("Fmenu13")->trigger();
        // The windows the loop runs in stay until it has returned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shown.isNull());
    });
    at(5000, [&] {
        // Tells a stop by this fallback from a stop by the close, as both let the click on
        // Command4 return.
        stoppedByHand = true;
        if (shownPanel) shownPanel->findChild<QPushButton*>(QStringLiteral("Command15"))->click();
    });
    panelControl("Command4")->click();
    EXPECT_TRUE(closeWasOn);
    EXPECT_FALSE(stoppedByHand) << "the motion went on after the view closed";
    EXPECT_EQ(window_->menuState(), MDIKForm::MenuState::Idle);
    EXPECT_EQ(shared().CgMode, 99);
    // The loop has returned by now, so the deferred deletes may take the windows. Inside the loop
    // the same call had to leave the view alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(shownPanel.isNull());
    // A new view opens and turns as the first one did.
    openView(Start);
    at(100, [&] { panelControl("Command15")->click(); });
    panelControl("Command4")->click();
    EXPECT_EQ(shared().IdoKbn, 0);
}

TEST_F(MotionTest, ARebuildDuringAMotionStopsItAndLeavesMenusAndPanelUsable) {
    bool rebuilt = false;
    bool stoppedByHand = false;
    at(100, [&] {
        // The script lives inside the callback, since the settings dialog opens and is answered
        // within the running motion loop.
        ModalScript settings;
        settings.click(Start);
        panelControl("Command1")->click();
        rebuilt = settings.done();
        // The click on Command1 has returned after the whole rebuild, and by then the motion code
        // must already be 0.
        EXPECT_EQ(shared().IdoKbn, 0);
    });
    at(5000, [&] {
        stoppedByHand = true;
        panelControl("Command15")->click();
    });
    panelControl("Command4")->click();
    EXPECT_TRUE(rebuilt);
    EXPECT_FALSE(stoppedByHand) << "the motion went on over the new model";
    // One build from the opening in SetUp and one from the rebuild.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(window_->menuState(), MDIKForm::MenuState::View);
    EXPECT_TRUE(action("Fmenu13")->isEnabled());
    EXPECT_TRUE(panel()->isEnabled());
    // The new model stands still until the next motion button.
    const rm::Vector still = model().orientation(nullptr).direction;
    QTest::qWait(100);
    expectVector(model().orientation(nullptr).direction, still);
}
