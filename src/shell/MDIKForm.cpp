/*
 * Builds the main window and carries a 3D view through its life: CGget opens it, closeView closes
 * and drops its child windows, and closeEvent leads to endProgram. In between, setMenuState
 * decides which entries can be chosen. shared().CgMode runs alongside, 1 from the start of an
 * opening and 99 after closeView. Closed child windows wait in closedViewWindows_ until no hold is
 * left, and ended_ keeps the exit from running twice.
 */
#include "shell/MDIKForm.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/ui/Fonts.h"
#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"
#include "shell/ExitQuestion.h"
#include "shell/ForkAbout.h"
#include "shell/ForkFile.h"
#include "shell/HandlerGuard.h"
#include "shell/HeightsLine.h"
#include "shell/Shared.h"
#include "shell/formBrowser.h"

namespace {

// The entry with `name`, created with its caption and enabled state.
QAction* entry(QObject* owner, const char* name, const QString& caption, bool enabled = true) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    return action;
}

QString appDir() { return QString::fromStdString(shared().AppDir); }

}  // namespace

// The order matters: createMenus adds actions that must already exist, and setMenuState at the end
// dereferences both. Widgets made without a parent get one through the layouts and
// setCentralWidget, so the window deletes them.
MDIKForm::MDIKForm(ViewOpener openView, std::function<void()> endProgram)
    : openView_(std::move(openView)), endProgram_(std::move(endProgram)) {
    setObjectName(QStringLiteral("MDIKForm"));
    createActions();
    createMenus();

    mdiArea_ = new QMdiArea;
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    // Child windows that reach beyond a small client area stay reachable.
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createTopBar());
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(createBottomBar());
    setCentralWidget(central);

    // Load: the caption, an empty heights line, storey 1.
    setWindowTitle(QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ－ＣＧ Ver ") + ui::versionText());
    shared().Kai = 1;

    // The size comes first, since rect() below must already have it. On a free screen area of 1920
    // x 1040 at (0, 0) the centres are (959, 519) and (511, 359), which puts the window at (448,
    // 160).
    resize(1024, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setMenuState(MenuState::Idle);
}

void MDIKForm::createActions() {
    // Each handler runs guarded: whatever it throws is shown, never passed to Qt.
    const auto on = [this](QAction* action, void (MDIKForm::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { reportFailures([&] { (this->*handler)(); }); });
    };
    chooseFile_ = entry(this, "Fmenu1", QStringLiteral("ファイル選択"));
    create3d_ = entry(this, "Fmenu3", QStringLiteral("３Ｄ作成"));
    close3d_ = entry(this, "Fmenu13", QStringLiteral("閉じる"));
    saveScene_ = entry(this, "Fmenu4", QStringLiteral("シーンの保存"), false);
    printScene_ = entry(this, "Fmenu5", QStringLiteral("シーンの印刷"), false);
    exit_ = entry(this, "Fmenu14", QStringLiteral("MOKUREN３Ｄの終了"));
    environment_ = entry(this, "Smenu1", QStringLiteral("環境設定"), false);
    textures_ = entry(this, "Smenu2", QStringLiteral("ﾃｸｽﾁｬ設定"), false);
    wallTextures_ = entry(this, "Tmenu1", QStringLiteral("壁・屋根等用ﾃｸｽﾁｬ変換"), false);
    fittingTextures_ = entry(this, "Tmenu2", QStringLiteral("建具用ﾃｸｽﾁｬ変換"), false);
    help_ = entry(this, "Hmenu1", QStringLiteral("操作・機能説明"));
    homePage_ = entry(this, "Hmenu3", QStringLiteral("MOKURENのﾎｰﾑﾍﾟｰｼﾞ"));
    version_ = entry(this, "Hmenu2", QStringLiteral("バージョン情報"));

    on(chooseFile_, &MDIKForm::openLibrary);
    on(create3d_, &MDIKForm::openNewView);
    on(close3d_, &MDIKForm::closeView);
    // The exit entry asks for the closing, which runs the closing question and the exit.
    connect(exit_, &QAction::triggered, this, [this] {
        QDir::setCurrent(appDir());
        close();
    });
    on(help_, &MDIKForm::openHelpPage);
    on(homePage_, &MDIKForm::openHomePage);
    on(version_, &MDIKForm::openVersionBox);
}

void MDIKForm::createMenus() {
    const auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    fileMenu_ = menu("Fmenu", QStringLiteral("ﾌｧｲﾙ(&F)"));
    fileMenu_->addAction(chooseFile_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(create3d_);
    fileMenu_->addAction(close3d_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(saveScene_);
    fileMenu_->addAction(printScene_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(exit_);

    settingsMenu_ = menu("Smenu", QStringLiteral("設定(&S)"));
    settingsMenu_->addAction(environment_);
    settingsMenu_->addAction(textures_);

    QMenu* tools = menu("Tmenu", QStringLiteral("ツール(&G)"));
    tools->addAction(wallTextures_);
    tools->addAction(fittingTextures_);

    QMenu* help = menu("Hmenu", QStringLiteral("ヘルプ(&H)"));
    help->addAction(help_);
    help->addAction(homePage_);
    help->addSeparator();
    help->addAction(version_);
}

QWidget* MDIKForm::createTopBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("Picture2"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(ui::twips(60), ui::twips(30), ui::twips(60), ui::twips(30));
    planNumber_ = new QLabel;
    planNumber_->setObjectName(QStringLiteral("Label2_0"));
    planNumber_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    planNumber_->setMinimumWidth(ui::twips(1200));
    heights_ = new QLabel;
    heights_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(planNumber_);
    layout->addSpacing(ui::twips(240));
    layout->addWidget(heights_, 1);
    return bar;
}

QWidget* MDIKForm::createBottomBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("Picture1"));
    auto* layout = new QHBoxLayout(bar);
    // The right margin is 0, unlike the top bar's, because the maker's label has to end at the
    // bar's edge to start 1800 twips before it.
    layout->setContentsMargins(ui::twips(60), ui::twips(30), 0, ui::twips(30));
    auto* caption = new QLabel(QStringLiteral("操作："));
    caption->setObjectName(QStringLiteral("Label4"));
    auto* message = new QLineEdit;
    message->setObjectName(QStringLiteral("Msg"));
    // The maker's label keeps its place 1800 twips before the bar's right end.
    auto* maker = new QLabel(QStringLiteral("ＫＯＨＡＫＵ inc."));
    maker->setObjectName(QStringLiteral("Label3"));
    maker->setFont(ui::gothicFont(9, true));
    maker->setFixedWidth(ui::twips(1800));
    layout->addWidget(caption);
    layout->addWidget(message, 1);
    layout->addSpacing(ui::twips(600));
    layout->addWidget(maker);
    return bar;
}

// Reads PlanNo and CgMode at the moment of the call, so it must be called again after either
// changes. With a plan number set and CgMode 99, Idle offers "３Ｄ作成"; with CgMode 1 or an empty
// number it does not. Opening turns off both the idle entries and "閉じる", while View offers "閉じる"
// alone of the entries switched here. Library also disables the whole file and settings menus.
void MDIKForm::setMenuState(MenuState state) {
    menuState_ = state;
    const Shared& s = shared();
    const bool idle = state == MenuState::Idle || state == MenuState::Library;
    fileMenu_->menuAction()->setEnabled(state != MenuState::Library);
    settingsMenu_->menuAction()->setEnabled(state != MenuState::Library);
    chooseFile_->setEnabled(idle);
    create3d_->setEnabled(idle && !s.PlanNo.empty() && s.CgMode == 99);
    close3d_->setEnabled(state == MenuState::View);
    exit_->setEnabled(idle);
    homePage_->setEnabled(idle);
}

void MDIKForm::setPlanNumber(const QString& planNo) { planNumber_->setText(planNo); }

QSize MDIKForm::clientAreaSize() const { return mdiArea_->viewport()->size(); }

// The area wraps the child in a sub-window and owns it. addSubWindow sets delete-on-close on that
// wrapper, so the attribute can only be cleared afterwards. A closed window is then just hidden
// and stays in the area's list, where closeView finds it.
QMdiSubWindow* MDIKForm::showChild(QWidget* child, const QRect& geometry) {
    QMdiSubWindow* window = mdiArea_->addSubWindow(child, Qt::FramelessWindowHint);
    // Closed view windows are deleted only where no build can be running in them.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setGeometry(geometry);
    window->show();
    return window;
}

// A failure of the opener is reported here and does not reach the caller. The state still becomes
// View afterwards, so "閉じる" is there to clear away whatever was opened and return to Idle.
void MDIKForm::CGget() {
    Shared& s = shared();
    s.DspPosFlg = 0;
    s.CgMode = 1;
    // The opener lets events run while it builds; the menus must not offer to
    // close, replace or leave the view before it is open.
    setMenuState(MenuState::Opening);
    reportFailures([&] { openView_(*this); });
    // The exit may have run while the opener let events through; the windows are hidden by then,
    // and menus and heights are left alone.
    if (ended_) return;
    setMenuState(MenuState::View);
    heights_->setText(heightsLine(s));
}

void MDIKForm::openLibrary() {
    shared().ElmNo = 0;
    ForkFile browser(*this);
    if (browser.exec() == QDialog::Accepted) CGget();
}

// The same CgMode test that enables the entry; it keeps a second view from being built over an
// open one, as CGget has set 1 by then.
void MDIKForm::openNewView() {
    if (shared().CgMode == 99) CGget();
}

// EndFlg is raised before the first window is asked to close, so code that runs during the closing
// already sees it. The windows are collected afterwards and deleted at once or, under a hold, at
// the last release.
void MDIKForm::closeView() {
    Shared& s = shared();
    s.EndFlg = 1;
    closeViewWindows();
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) closedViewWindows_.append(window);
    deleteClosedViewWindows();
    s.CgMode = 99;
    // Needs CgMode 99 from the line above to offer "３Ｄ作成" again. It also comes before the close()
    // below, so a refused exit leaves a window with usable menus.
    setMenuState(MenuState::Idle);
    heights_->clear();
    // A program started with a plan ends with its view.
    if (!s.CmdLine.empty()) close();
}

void MDIKForm::openHelpPage() {
    formBrowser::open(this, QUrl::fromLocalFile(QDir(appDir()).filePath(QStringLiteral("help/index.html"))).toString());
}

void MDIKForm::openHomePage() { formBrowser::open(this, formBrowser::homePage()); }

void MDIKForm::openVersionBox() {
    ForkAbout box(this);
    box.exec();
}

// Works on a copy of the list, which closing cannot disturb. With windows A, B and C, C is asked
// first; if B refuses, A is not asked and C stays closed.
bool MDIKForm::closeViewWindows() {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!(*it)->close()) return false;
    return true;
}

// Must pair with one holdViewWindows. With two holds and a view closed meanwhile, the first
// release goes from 2 to 1 and deletes nothing; the second reaches 0 and deletes the windows.
void MDIKForm::releaseViewWindows() {
    if (--viewHolds_ == 0) deleteClosedViewWindows();
}

void MDIKForm::deleteClosedViewWindows() {
    if (viewHolds_ > 0) return;
    // The member is emptied before the walk, so no later call meets these entries again. A
    // QPointer is null if its window has gone already, and deleteLater lets a handler of the
    // window that is still running return first.
    for (const QPointer<QMdiSubWindow>& window : std::exchange(closedViewWindows_, {}))
        if (window) window->deleteLater();
}

// mayEnd stays false if closing or asking throws, so a failure keeps the program running. The
// question comes only after every child window has agreed to close. Once ended_ is set, a further
// close is accepted without asking, and endProgram returns at once.
void MDIKForm::closeEvent(QCloseEvent* event) {
    bool mayEnd = ended_;
    if (!mayEnd)
        reportFailures([&] { mayEnd = closeViewWindows() && askToEnd(ExitTitle::MainWindow, this) != ExitAnswer::Refused; });
    if (!mayEnd) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void MDIKForm::endProgram() {
    if (ended_) return;
    // Set before anything else, so that a close arriving during the steps below finds the exit
    // already done.
    ended_ = true;
    const Shared& s = shared();
    QDir::setCurrent(appDir());
    // The sibling program is optional: a failure to start it is ignored.
    if (s.CmdLine.empty()) ui::startProgram(QDir(appDir()).filePath(QStringLiteral("MrkLogoL.EXE")), appDir());
    // Windows only go away here; they are released when the event loops have
    // unwound, so no running handler returns into a deleted window.
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    // Last, because the callback tells the event loop to stop. An empty callback is allowed, and
    // calling one would throw.
    if (endProgram_) endProgram_();
}
