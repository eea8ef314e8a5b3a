#pragma once

// The program's main window: the menus, the top bar with the plan number and
// the heights line, the bottom bar, the 3D view's child windows, and the exit.

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class MDIKForm;

// Opens a 3D view of the current plan inside the main window.
using ViewOpener = std::function<void(MDIKForm&)>;

class MDIKForm : public QMainWindow {
    Q_OBJECT

public:
    // The menus' enabled entries follow from this state alone.
    enum class MenuState {
        Idle,     // no 3D view
        Library,  // the plan library browser is open
        Opening,  // a 3D view is being opened or built: nothing may close or replace it
        View,     // a 3D view is open
    };

    // `endProgram` is called once, when the exit has run.
    MDIKForm(ViewOpener openView, std::function<void()> endProgram);

    // Opens a 3D view of PlanNo in DataPath(1); returns when it is open or its
    // opening ended.
    void CGget();

    void setMenuState(MenuState state);
    MenuState menuState() const { return menuState_; }

    // The plan number in the top bar.
    void setPlanNumber(const QString& planNo);

    // The size of the client area that holds the child windows.
    QSize clientAreaSize() const;

    // Shows `child` as a borderless child window at `geometry`, in pixels
    // relative to the client area. The main window keeps it until the view closes.
    QMdiSubWindow* showChild(QWidget* child, const QRect& geometry);

    // True once the exit has run.
    bool hasEnded() const { return ended_; }

    // Held while a handler of the view's windows runs a loop that lets events
    // run (a motion): "閉じる" may close the view meanwhile, and its windows
    // are deleted only once the last hold has ended.
    void holdViewWindows() { ++viewHolds_; }
    void releaseViewWindows();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    QWidget* createTopBar();
    QWidget* createBottomBar();

    void openLibrary();
    void openNewView();
    void closeView();
    void openHelpPage();
    void openHomePage();
    void openVersionBox();

    // Closes the view's child windows, last opened first; false at the first refusal.
    bool closeViewWindows();
    void deleteClosedViewWindows();
    // The end of the program: the sibling program, then every window goes away.
    void endProgram();

    ViewOpener openView_;
    std::function<void()> endProgram_;
    MenuState menuState_ = MenuState::Idle;
    bool ended_ = false;
    int viewHolds_ = 0;
    QList<QPointer<QMdiSubWindow>> closedViewWindows_;

    QMdiArea* mdiArea_ = nullptr;
    QLabel* planNumber_ = nullptr;   // Label2(0)
    QLabel* heights_ = nullptr;      // Label1

    QMenu* fileMenu_ = nullptr;      // Fmenu
    QMenu* settingsMenu_ = nullptr;  // Smenu
    QAction* chooseFile_ = nullptr;  // Fmenu1
    QAction* create3d_ = nullptr;    // Fmenu3
    QAction* close3d_ = nullptr;     // Fmenu13
    QAction* saveScene_ = nullptr;   // Fmenu4
    QAction* printScene_ = nullptr;  // Fmenu5
    QAction* exit_ = nullptr;        // Fmenu14
    QAction* environment_ = nullptr; // Smenu1
    QAction* textures_ = nullptr;    // Smenu2
    QAction* wallTextures_ = nullptr;     // Tmenu1
    QAction* fittingTextures_ = nullptr;  // Tmenu2
    QAction* help_ = nullptr;        // Hmenu1
    QAction* homePage_ = nullptr;    // Hmenu3
    QAction* version_ = nullptr;     // Hmenu2
};
