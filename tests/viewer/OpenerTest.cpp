// The view opener and the build driver: the order of the opening, the
// settings dialog's answer, failing builds and rebuilds.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QScrollBar>
#include <QMessageBox>
#include <QTest>

#include "ViewerFixture.h"
#include "platform/ui/Pointer.h"
#include "platform/vb/RuntimeError.h"
#include "shell/Shared.h"

namespace {

// Clicks the first button with exactly this caption. If there is none it closes the window,
// because a modal dialog left open would keep the test waiting.
void clickIn(QWidget* window, const QString& caption) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == caption) return b->click();
    ADD_FAILURE() << "no button " << caption.toStdString();
    window->close();
}

// Searches the top-level widgets by object name. A progress window that still exists but is hidden
// does not count as shown.
bool progressShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FormBild") && w->isVisible()) return true;
    return false;
}

}  // namespace

class OpenerTest : public ViewerFixture {
protected:
    // isVisible() also needs every ancestor to be visible, so true means the panel itself is on
    // screen too. One hidden control is enough for false.
    bool motionControlsShown() const {
        return panelControl<QGroupBox>("Frame1")->isVisible() && panelControl<QGroupBox>("Frame2")->isVisible() &&
               panelControl("Command10")->isVisible() && panelControl("Command15")->isVisible() &&
               panelControl<QComboBox>("Combo1")->isVisible();
    }
};

// Both answers go through the same opening and differ in the number of builds and in the motion
// controls. The script has to exist before openPlan(), because the dialog is answered while that
// call is still running.
TEST_F(OpenerTest, ShowsBothWindowsAndLoadsThePlanBeforeAskingThenBuildsOnlyWhenConfirmed) {
    for (const QString& answer : {Start, Cancel}) {
        SCOPED_TRACE(answer.toStdString());
        builds = 0;
        // A leftover value, so that the 0 seen in the dialog proves the opening resets it.
        shared().PageTop = 3;
        ModalScript script;
        // Runs with the dialog open and before any build, so the expectations here fix the order:
        // windows shown and plan loaded first, question second.
        script.then([&](QWidget* settings) {
            EXPECT_EQ(settings->windowTitle(), QStringLiteral("３Ｄ－ＣＧ設定"));
            EXPECT_TRUE(view()->isVisible());
            EXPECT_TRUE(panel()->isVisible());
            EXPECT_FALSE(motionControlsShown());
            EXPECT_TRUE(panelControl("Command1")->isVisible());
            const Shared& s = shared();
            EXPECT_EQ(s.CgMode, 1);
            EXPECT_EQ(s.HeyaCnt(1), 2);
            EXPECT_EQ(s.Kai, 1);
            EXPECT_EQ(s.ElmNo, 0);
            EXPECT_EQ(s.PageTop, 0);
            clickIn(settings, answer);
        });
        openPlan();
        EXPECT_TRUE(script.done());
        const bool confirmed = answer == Start;
        EXPECT_EQ(builds, confirmed ? 1 : 0);
        EXPECT_EQ(motionControlsShown(), confirmed);
        EXPECT_TRUE(panelControl("Command1")->isVisible());
        // The same value for both answers: a finished build and a cancelled dialog both end at 1.
        EXPECT_EQ(shared().CgMode, 1);
        EXPECT_FALSE(progressShown());
        EXPECT_EQ(ui::screenPointer(), ui::PointerKind::Default);
        EXPECT_EQ(window_->menuState(), MDIKForm::MenuState::View);
        // The next round needs a closed view, and the deferred deletes must run here so that
        // lookups cannot find the old windows.
        action("Fmenu13")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OpenerTest, InALowMainWindowThePanelStaysWholeAndTheClientAreaScrollsToIt) {
    // Resized before the opening, so the panel is laid out in a client area that is too low for
    // it.
    window_->resize(800, 450);
    openView(Start);
    // Each pad's buttons inside their frame and clear of each other.
    for (const char* pad : {"Frame1", "Frame2"}) {
        auto* frame = panelControl<QGroupBox>(pad);
        const QList<QPushButton*> buttons = frame->findChildren<QPushButton*>();
        // A button's geometry is in its parent's coordinates and contentsRect() in the frame's
        // own, so the two compare directly for buttons placed right in the frame.
        for (QPushButton* b : buttons) {
            EXPECT_TRUE(frame->contentsRect().contains(b->geometry())) << b->objectName().toStdString();
            for (QPushButton* other : buttons) {
                if (other == b) continue;
                EXPECT_FALSE(b->geometry().intersects(other->geometry())) << b->objectName().toStdString();
            }
        }
    }
    // The panel's controls one below the other.
    const char* order[] = {"Command1", "Combo1", "Option1_0", "Option1_1", "Frame1",
                           "Frame2",   "Command10", "Command15", "Command11"};
    // Starts at 1 because each step compares a control with the one before it. The array must
    // therefore stay in top-to-bottom order.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        const QWidget* above = panel()->findChild<QWidget*>(QString::fromLatin1(order[i - 1]));
        const QWidget* below = panel()->findChild<QWidget*>(QString::fromLatin1(order[i]));
        // QRect::bottom() is top + height - 1: a control at 10 with height 20 has its bottom at
        // 29, and one set directly below starts at 30.
        EXPECT_LE(above->geometry().bottom(), below->geometry().top()) << order[i - 1] << " over " << order[i];
    }
    EXPECT_LE(panelControl("Command11")->geometry().bottom(), panel()->height());
    auto* client = window_->findChild<QMdiArea*>(QStringLiteral("MDIClient"));
    // A maximum above 0 means the client area has a scroll range, so the panel part below its edge
    // can be reached.
    EXPECT_GT(client->verticalScrollBar()->maximum(), 0) << "the panel's lower buttons cannot be reached";
}

// Without a built model there is no position to keep, so the dialog must not offer Check6 even
// though the view is open.
TEST_F(OpenerTest, AfterACancelledOpening3DHyoujiAsksAgainWithoutTheKeepBoxAndBuilds) {
    openView(Cancel);
    ModalScript script;
    // Starts as true so that a step that never ran fails the EXPECT_FALSE below.
    bool keepShown = true;
    script.then([&](QWidget* settings) {
        keepShown = settings->findChild<QWidget*>(QStringLiteral("Check6"))->isVisible();
        clickIn(settings, Start);
    });
    panelControl("Command1")->click();
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(keepShown);
    EXPECT_EQ(shared().DspPosFlg, 0);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(motionControlsShown());
}

// Each case throws in the first build and answers the error box differently. Ok gives up, Retry
// assembles once more, and Ignore goes on without a second assembly.
TEST_F(OpenerTest, AFailingFirstBuildIsReportedAndItsAnswerDecides) {
    // `error` is the thrown number, `builds` the total of assembly runs expected, and `controls`
    // whether the motion controls show at the end.
    struct Case {
        std::int32_t error;
        QMessageBox::StandardButton answer;
        int builds;
        int cgMode;
        bool controls;
    };
    const Case cases[] = {
        {6, QMessageBox::Ok, 1, 9, false},      // leave: the view stays, CgMode 9
        {57, QMessageBox::Retry, 2, 1, true},   // the whole build again
        {57, QMessageBox::Ignore, 1, 1, false},  // on with the last step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        builds = 0;
        assemble = [&](ModelBuild& b) {
            EXPECT_EQ(ui::screenPointer(), ui::PointerKind::Hourglass);
            EXPECT_TRUE(progressShown());
            // The counter is already raised when `assemble` runs, so 1 means the first attempt. A
            // retry arrives with 2 and builds the box model.
            if (builds == 1) throw vb::RuntimeError(c.error);
            boxModel(b);
        };
        ModalScript script;
        ModalScript::Seen seen;
        // The order matters: the settings dialog comes first, then the error box, whose title is
        // kept in `seen`.
        script.click(Start).answer(c.answer, &seen);
        openPlan();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(seen.title, QStringLiteral("エラー確認"));
        EXPECT_EQ(builds, c.builds);
        // After Ok the 9 that a confirmed dialog leaves in CgMode stays. With Retry and Ignore it
        // returns to 1.
        EXPECT_EQ(shared().CgMode, c.cgMode);
        EXPECT_EQ(motionControlsShown(), c.controls);
        // The failed build took its progress window and its hourglass with it.
        EXPECT_FALSE(progressShown());
        EXPECT_EQ(ui::screenPointer(), ui::PointerKind::Default);
        EXPECT_EQ(window_->menuState(), MDIKForm::MenuState::View);
        action("Fmenu13")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OpenerTest, AFailingRebuildIsReportedWhileTheMenusStandAsInAnOpening) {
    openView(Start);
    // Starts at a state the rebuild must not have, so an assembly that never ran fails the
    // comparison with Opening.
    MDIKForm::MenuState during = MDIKForm::MenuState::Idle;
    assemble = [&](ModelBuild&) {
        during = window_->menuState();
        throw vb::RuntimeError(6);
    };
    ModalScript::Seen seen;
    {
        // The block ends this script before the next one is set up for the second rebuild.
        ModalScript script;
        script.click(Start).answer(QMessageBox::Ok, &seen);
        panelControl("Command1")->click();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(during, MDIKForm::MenuState::Opening);
    EXPECT_EQ(seen.title, QStringLiteral("エラー確認"));
    EXPECT_EQ(window_->menuState(), MDIKForm::MenuState::View);
    // The same outcome as a failed first build answered with Ok. The successful rebuild at the end
    // brings it back to 1.
    EXPECT_EQ(shared().CgMode, 9);
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(ended_, 0);
    // The panel takes clicks again: the next rebuild runs.
    assemble = boxModel;
    ModalScript again;
    again.click(Start);
    panelControl("Command1")->click();
    // The opening, the failed rebuild and the good one.
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(shared().CgMode, 1);
}

// A failed build leaves CgMode at 9, the same value a confirmed dialog leaves. A dialog closed by
// Escape or by its frame must therefore set it back to 1, or the old 9 would pass for a
// confirmation.
TEST_F(OpenerTest, AfterAFailedBuildEscapeOrTheFrameOfTheNextDialogBuildsNothing) {
    const std::pair<const char*, ModalScript::Step> closings[] = {
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"frame", [](QWidget* w) { w->close(); }},
    };
    for (const auto& [how, closing] : closings) {
        SCOPED_TRACE(how);
        builds = 0;
        assemble = [](ModelBuild&) { throw vb::RuntimeError(6); };
        {
            ModalScript script;
            script.click(Start).answer(QMessageBox::Ok);
            openPlan();
        }
        // The precondition of the round: without the leftover 9 the closing would prove nothing.
        ASSERT_EQ(shared().CgMode, 9);
        // An assembly that works, so a build started by mistake would succeed and show up as a
        // count of 2.
        assemble = boxModel;
        ModalScript again;
        again.then(closing);
        panelControl("Command1")->click();
        EXPECT_TRUE(again.done());
        // Just the failed build of the opening is counted.
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(shared().CgMode, 1);
        action("Fmenu13")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
