#pragma once

// The 3D window: a borderless child window of the main window whose client
// area carries the rendered model. It owns the build object, is the window
// and the desktop of its scene support, and carries the motion members that
// the navigation panel starts.
//
//   aaa                 runs the model assembly with `progress` as progress window
//   motion members      dwdsp .. ridsp3: set a turn or a move on the model frame
//                       or the camera (Form3dMotions.cpp)
//   bbb, AnimaKill      start and stop the polling motion loop
//   Animate             one time unit of motion, called by the loop
//   DSXYZ               saves the current view into DspPos (ViewSaving.cpp)
//
// In full-screen mode the pictures show in a FullScreenView over the whole
// screen instead; the window itself stays where it is and takes them back.
//
// A closed window keeps its scene while a build or a motion loop still runs
// in it; the scene is released once they have unwound.

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "scene/Animated.h"
#include "scene/ModelBuild.h"
#include "scene/SceneHost.h"
#include "scene/SceneWindow.h"
#include "shell/BuildProgress.h"
#include "viewer/FullScreenView.h"
#include "viewer/ModelAssembler.h"

class Form3dmenu;

class Form3d : public QWidget, public scene::SceneWindow, public scene::SceneHost, public scene::Animated {
    Q_OBJECT

public:
    explicit Form3d(ModelAssembler assemble, QWidget* parent = nullptr);
    ~Form3d() override;

    // The panel whose speed list and turning choice the motion members read.
    void setPanel(Form3dmenu* panel);

    ModelBuild& build() { return build_; }
    void aaa(BuildProgress& progress);

    // Turning members.
    void dwdsp();
    void updsp();
    void lfdsp();
    void ridsp();
    void dwdspss();
    void dwdsprr();
    // Moving members.
    void lfdsp2();
    void ridsp2();
    void updsp2();
    void dwdsp2();
    void lfdsp3();
    void ridsp3();

    void bbb();
    void AnimaKill();
    void Animate() override;
    void DSXYZ();

    // The user has closed the window; its scene is (or will be) released.
    bool isClosed() const { return closed_; }
    // The full-screen window while the scene is in full-screen mode.
    FullScreenView* fullScreenView() const { return fullScreen_; }

    // scene::SceneWindow
    scene::WindowRect clientRect() const override;
    scene::WindowRect windowRect() const override;
    scene::WindowRect screenRect() const override;
    void setWindowRect(const scene::WindowRect& rect) override;
    bool setFullScreen(bool fullScreen) override;
    void present(const rm::Image& picture, std::span<const scene::TextRun> texts) override;
    bool closed() const override;

    // scene::SceneHost
    std::int32_t tickCount() override;
    void processEvents() override;
    void waitForEvents(std::int32_t ms) override;
    void showMessage(const std::string& text, const std::string& title) override;
    void showCursor(bool show) override;
    std::uint32_t systemColor(int index) override;

protected:
    // Renders again (nothing before the first build) and shows the picture.
    void paintEvent(QPaintEvent* event) override;
    // Asks before the program ends, unless the exit is already decided.
    void closeEvent(QCloseEvent* event) override;

private:
    // Counts one build or loop for as long as it runs.
    class BusyScope {
    public:
        BusyScope(Form3d& view, int& count) : view_(view), count_(count) { ++count_; }
        ~BusyScope() {
            --count_;
            view_.releaseWhenIdle();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Form3d& view_;
        int& count_;
    };

    // A build or a motion loop is running in this window.
    bool isBusy() const { return builds_ > 0 || loops_ > 0; }
    void turn(rm::Vector axis);
    void move(rm::Vector axis);
    double panelSpeed() const;
    // The cursor as the display count has it, on this window and the full-screen one.
    void applyCursor(QWidget& widget) const;
    // Releases the scene of a closed window once nothing runs in it.
    void releaseWhenIdle();
    void releaseScene();

    ModelAssembler assemble_;
    // Between builds nothing is shown, so a stray report never reaches a
    // progress window that has already gone.
    NoProgress idle_;
    ModelBuild build_;
    QPointer<Form3dmenu> panel_;
    QPointer<FullScreenView> fullScreen_;
    QElapsedTimer clock_;
    // Wakes a wait for events at the motion loop's next tick.
    QTimer wake_;
    int builds_ = 0;
    int loops_ = 0;
    bool closed_ = false;
    // A picture was presented outside a paint: the next paint shows it as it is.
    bool fresh_ = false;
    bool painting_ = false;
    int cursorCount_ = 0;
};
