// The main window: start-up, the menus in each state, the heights line, the
// view's child windows, "閉じる" and the exit.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "ModalScript.h"
#include "ProgramFixture.h"
#include "ViewPlacement.h"
#include "PlanWriter.h"
#include "platform/ui/QtTexts.h"
#include "platform/ui/Twips.h"
#include "shell/Shared.h"
#include "shell/formBrowser.h"
#include "viewer/CGStart.h"

namespace {

// The enabled state of the entries that change, in the order of the menu table.
struct Entries {
    // Field order matters: entries() and the expected constants below fill this struct by
    // position, so a reordered field would silently compare the wrong menus. The order is Fmenu1,
    // Fmenu3, Fmenu13, Fmenu14, Hmenu3.
    bool chooseFile, create3d, close3d, exit, homePage;
    bool operator==(const Entries&) const = default;
};

// GoogleTest prints a failed comparison through this operator. The flags come out as 0 or 1, so
// AfterCGget reads "{file 0, 3d 0, close 1, exit 0, home 0}".
std::ostream& operator<<(std::ostream& os, const Entries& e) {
    return os << "{file " << e.chooseFile << ", 3d " << e.create3d << ", close " << e.close3d << ", exit " << e.exit
              << ", home " << e.homePage << "}";
}

// Start-up and a closed view differ in one flag: create3d is off until a plan has been opened, and
// on once its view has been closed. With a view open, closing it is the one usable entry of the
// five.
constexpr Entries AfterStartup{true, false, false, true, true};
constexpr Entries AfterCGget{false, false, true, false, false};
constexpr Entries AfterClose{true, true, false, true, true};
constexpr Entries WhileOpening{false, false, false, false, false};

// These entries are expected to be disabled both with and without a view, so they are checked
// apart from Entries.
const char* const StoredDisabled[] = {"Fmenu4", "Fmenu5", "Smenu1", "Smenu2", "Tmenu1", "Tmenu2"};

}  // namespace

class MainWindowTest : public ProgramFixture {
protected:
    // Reads the live actions on each call, so a test can compare the state before, during and
    // after an opening.
    Entries entries() const {
        return {action("Fmenu1")->isEnabled(), action("Fmenu3")->isEnabled(), action("Fmenu13")->isEnabled(),
                action("Fmenu14")->isEnabled(), action("Hmenu3")->isEnabled()};
    }
    void expectStoredDisabled() const {
        for (const char* name : StoredDisabled) EXPECT_FALSE(action(name)->isEnabled()) << name;
    }
    // A plan "PLAN01" in DATA with foundation `found` and rooms on the storeys listed.
    void writePlan(int found, std::initializer_list<int> storeysWithRooms) {
        fixtures::Plan plan;
        plan.foundHeight = static_cast<fixtures::Int16>(found);
        // Three storeys exist whatever the list says, so `storeysWithRooms` may hold only 1 to 3;
        // each number is turned into an index by subtracting one. A storey left out stays without
        // rooms.
        plan.storeys.resize(3);
        for (int s : storeysWithRooms) plan.storeys[static_cast<std::size_t>(s - 1)].rooms.push_back({0, 0, 960, 960, 1});
        fixtures::writePlan(dataDir().toStdString(), "PLAN01", plan);
    }
    // Needs start() first, because it uses window_. The plan number must be in the shared state
    // before CGget runs, as the call itself takes no plan.
    void openPlan01() {
        Shared& s = shared();
        s.PlanNo = "PLAN01";
        window_->CGget();
    }
    // The windows come in creation order, so front() is the one the opener created first.
    QList<QMdiSubWindow*> children() const { return viewWindows(*window_); }
};

TEST_F(MainWindowTest, StartsWithItsDefaultsAndTheMenusOfNoView) {
    start();
    ASSERT_TRUE(window_);
    const Shared& s = shared();
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ－ＣＧ Ver 1.00"));
    EXPECT_EQ(entries(), AfterStartup);
    expectStoredDisabled();
    EXPECT_TRUE(s.PlanNo.empty());
    EXPECT_EQ(s.DataPath(1), (appDir() + "/DATA/").toStdString());
    // 99 is the mode without a view; the tests below see 1 while a view is open and 99 again after
    // it is closed.
    EXPECT_EQ(s.CgMode, 99);
    EXPECT_EQ(s.Kai, 1);
    EXPECT_EQ(labelText("Label1"), QString());
    EXPECT_EQ(labelText("Label3"), QStringLiteral("ＫＯＨＡＫＵ inc."));
    EXPECT_EQ(opened_, 0);
}

TEST_F(MainWindowTest, ASecondCopyEndsAtOnceWithoutAWindow) {
    // The test itself plays the running copy by holding the lock under the folder and file name
    // that start-up uses. `running` has to stay alive across start(), or the lock would be free
    // again.
    ui::InstanceLock running(folder_.filePath(QStringLiteral("run")), QStringLiteral("Mrn3d.lock"));
    ASSERT_TRUE(running.tryAcquire());
    start();
    EXPECT_FALSE(window_);
    // An empty folder name shows that start-up gave up before filling in the shared state.
    EXPECT_TRUE(shared().AppDir.empty());
}

TEST_F(MainWindowTest, MenusOfEachViewStateAndNothingUsableWhileTheViewOpens) {
    // This opener replaces the real one and builds nothing. It is called in the middle of CGget,
    // the one moment at which the Opening state can be observed.
    start({}, [this](MDIKForm&) {
        // The opener lets events run while it builds: nothing may close or leave the view then.
        EXPECT_EQ(entries(), WhileOpening);
    });
    writePlan(500, {1});
    openPlan01();
    // Also proves that the check inside the opener has run at all.
    EXPECT_EQ(opened_, 1);
    EXPECT_EQ(entries(), AfterCGget);
    expectStoredDisabled();
    EXPECT_EQ(shared().CgMode, 1);

    action("Fmenu13")->trigger();
    EXPECT_EQ(entries(), AfterClose);
    expectStoredDisabled();
    EXPECT_EQ(shared().CgMode, 99);
    EXPECT_EQ(labelText("Label1"), QString());
    // The program was started without a command line, so closing the view returns to the menus
    // instead of ending it.
    EXPECT_EQ(ended_, 0);
}

TEST_F(MainWindowTest, CreateViewActsOnlyWithoutAView) {
    start({}, [](MDIKForm&) {});
    shared().PlanNo = "PLAN01";
    // After start-up Fmenu3 is disabled, and a disabled action ignores trigger(). Idle enables it,
    // so that the first trigger below is stopped by CgMode and not by the menu.
    window_->setMenuState(MDIKForm::MenuState::Idle);
    shared().CgMode = 1;
    action("Fmenu3")->trigger();
    EXPECT_EQ(opened_, 0);
    shared().CgMode = 99;
    action("Fmenu3")->trigger();
    EXPECT_EQ(opened_, 1);
}

TEST_F(MainWindowTest, HeightsLineShowsTheFoundationAndEveryStoreyWithRooms) {
    struct Case {
        int found;
        std::initializer_list<int> rooms;
        const char* line;
    };
    // The heights are those of the storeys themselves, 3000 mm apart: rooms on storey 3 alone
    // still give 9000mm. Storeys without rooms are left out, and a foundation of 0 shows as a
    // blank before "mm" while -20 is printed.
    const Case cases[] = {
        {500, {1, 2}, "基礎 500mm    1階桁高 3000mm    2階桁高 6000mm"},
        {500, {2}, "基礎 500mm    2階桁高 6000mm"},
        {0, {}, "基礎 mm"},
        {-20, {3}, "基礎 -20mm    3階桁高 9000mm"},
    };
    start();
    for (const Case& c : cases) {
        writePlan(c.found, c.rooms);
        openPlan01();
        EXPECT_EQ(labelText("Label1"), QString::fromUtf8(c.line));
        // Each case needs the view closed again before the next plan is opened in the same window.
        action("Fmenu13")->trigger();
    }
}

TEST_F(MainWindowTest, ViewWindowsFillTheClientAreaWithinItsMarginsInBothStarts) {
    writePlan(500, {1});
    for (const bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine ? "command line" : "menu");
        // Both rounds run inside one test, so the shared state of the first must be cleared by
        // hand before the second start.
        resetShared();
        if (commandLine) {
            start(dataDir() + "PLAN01");
        } else {
            start();
            openPlan01();
        }
        expectViewFillsTheClientArea(*window_);
        // The opener leaves the loaded plan and the first storey.
        EXPECT_EQ(shared().HeyaCnt(1), 2);
        EXPECT_EQ(shared().Kai, 1);
        if (commandLine) break;  // its "閉じる" would end the program

        action("Fmenu13")->trigger();
        // The child windows are removed by deferred deletion, which waits for the event loop.
        // Sending those events here makes the removal visible to the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(children().isEmpty());
        window_.reset();
    }
}

TEST_F(MainWindowTest, ExitEntryAnsweredNoKeepsEverything) {
    start();
    // The sibling is put in place although it must not run; without it siblingRan() would be false
    // for the wrong reason.
    installSibling();
    // The script must be set up before the trigger, because the question blocks inside trigger()
    // until something answers it.
    ModalScript script;
    ModalScript::Seen seen;
    script.answer(QMessageBox::No, &seen);
    action("Fmenu14")->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.title, QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ の終了"));
    EXPECT_EQ(seen.text, QStringLiteral("終了してよろしいですか？"));
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::No);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(ended_, 0);
    EXPECT_EQ(shared().EndFlg, 0);
    EXPECT_EQ(entries(), AfterStartup);
    // A sibling would run as a separate process, so it gets a moment to leave its mark before its
    // absence is checked.
    QTest::qWait(100);
    EXPECT_FALSE(siblingRan());
}

TEST_F(MainWindowTest, TheExitQuestionSpeaksJapaneseAndIsAsWideAsItsTitle) {
    QTranslator qtTexts;
    ASSERT_TRUE(ui::loadJapaneseQtTexts(qtTexts));
    start();
    ModalScript script;
    // Filled inside the step, while the box still exists, and compared after it has closed.
    QString yes, no;
    int width = 0, titleAdvance = 0;
    script.then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        yes = box->button(QMessageBox::Yes)->text();
        no = box->button(QMessageBox::No)->text();
        width = box->width();
        QFont bold = box->font();
        bold.setBold(true);
        titleAdvance = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        box->button(QMessageBox::No)->click();
    });
    action("Fmenu14")->trigger();
    ASSERT_TRUE(script.done());
    // Only the start is compared, which leaves room for an access key after the word.
    EXPECT_TRUE(yes.startsWith(QStringLiteral("はい"))) << yes.toStdString();
    EXPECT_TRUE(no.startsWith(QStringLiteral("いいえ"))) << no.toStdString();
    // Room for the whole title beside the title bar's icon and three buttons.
    EXPECT_GE(width, titleAdvance + 3 * 24);
}

TEST_F(MainWindowTest, ExitEntryAnsweredYesStartsTheSiblingAndEnds) {
    start();
    installSibling();
    ModalScript script;
    script.answer(QMessageBox::Yes);
    action("Fmenu14")->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(ended_, 1);
    EXPECT_TRUE(window_->hasEnded());
    EXPECT_FALSE(window_->isVisible());
    // Ending also moves the current folder to the program folder.
    EXPECT_EQ(QDir::currentPath(), QDir(appDir()).absolutePath());
    EXPECT_TRUE(QTest::qWaitFor([this] { return siblingRan(); }, 5000));
}

TEST_F(MainWindowTest, AMissingSiblingDoesNotStopTheEnd) {
    start();
    ModalScript script;
    script.answer(QMessageBox::Yes);
    // No sibling is installed here. The window's own close asks the same kind of question as the
    // exit entry, and a failed start must still count as one end.
    window_->close();
    EXPECT_EQ(ended_, 1);
}

TEST_F(MainWindowTest, ClosingWithAViewOpenAsksOnceInTheFirstChildWindow) {
    start();
    installSibling();
    writePlan(500, {1});
    openPlan01();
    ModalScript script;
    ModalScript::Seen seen;
    script.answer(QMessageBox::Yes, &seen);
    window_->close();
    EXPECT_TRUE(script.done());
    // A second question would find no step left and be counted here, so zero proves that it was
    // asked once.
    EXPECT_EQ(script.unexpected(), 0);
    // This title has a full-width space before "の", where the exit entry's title has a plain one.
    // That tells the child window's question from the main window's.
    EXPECT_EQ(seen.title, QStringLiteral("ＭＯＫＵＲＥＮ ３Ｄ　の終了"));
    EXPECT_EQ(seen.defaultButton, QMessageBox::No);
    EXPECT_EQ(ended_, 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return siblingRan(); }, 5000));
}

TEST_F(MainWindowTest, ARefusalInAChildWindowStopsTheWholeClosing) {
    start();
    writePlan(500, {1});
    openPlan01();
    ModalScript script;
    script.answer(QMessageBox::No);
    window_->close();
    // Gives a late second question time to appear before the count is read.
    QTest::qWait(50);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(ended_, 0);
    EXPECT_EQ(shared().EndFlg, 0);
    EXPECT_TRUE(window_->isVisible());
    for (QMdiSubWindow* w : children()) EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(entries(), AfterCGget);
}

TEST_F(MainWindowTest, EndingWhileTheViewOpensReleasesNothingUnderTheOpener) {
    writePlan(500, {1});
    // A QPointer turns null when its widget is destroyed, so it can report on the view without
    // keeping it alive.
    QPointer<QWidget> view;
    start({}, [&](MDIKForm& main) {
        {
            // This script answers the settings dialog that CGStart shows. Its own scope ends it
            // before the next script starts, so that two scripts never compete for one window.
            ModalScript settings;
            settings.click(QStringLiteral("中　　止"));
            CGStart(main);
        }
        view = children().front()->widget();
        // The build lets events run: the user closes the main window and says Yes.
        ModalScript script;
        script.answer(QMessageBox::Yes);
        main.close();
        QCoreApplication::processEvents();
        // Forces out any deferred deletion queued by the close. If ending had scheduled the view
        // for release, it would vanish here, with the opener still on the call stack.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(script.done());
        EXPECT_FALSE(view.isNull());  // still there for the rest of the build
    });
    openPlan01();
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(view.isNull());
    // The state is still Opening after CGget has returned: an end during the opening is not
    // followed by the menus of an open view.
    EXPECT_EQ(window_->menuState(), MDIKForm::MenuState::Opening);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(MainWindowTest, AfterCloseViewClosingTheMainWindowAsksNothing) {
    start();
    writePlan(500, {1});
    openPlan01();
    action("Fmenu13")->trigger();
    // A script without steps: any question at all would be closed, counted as unexpected and fail
    // the test.
    ModalScript script;
    window_->close();
    QTest::qWait(50);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(ended_, 1);
}

TEST_F(MainWindowTest, CommandLineStartOpensThePlanAndCloseViewEndsWithoutSibling) {
    writePlan(500, {1, 2});
    start(dataDir() + "PLAN01");
    ASSERT_TRUE(window_);
    installSibling();
    const Shared& s = shared();
    EXPECT_EQ(s.DataPath(1), dataDir().toStdString());
    EXPECT_EQ(s.PlanNo, "PLAN01");
    EXPECT_EQ(labelText("Label2_0"), QStringLiteral("PLAN01"));
    EXPECT_EQ(opened_, 1);
    EXPECT_EQ(entries(), AfterCGget);
    EXPECT_EQ(labelText("Label1"), QStringLiteral("基礎 500mm    1階桁高 3000mm    2階桁高 6000mm"));

    ModalScript script;
    // In a command-line start, closing the view ends the program, without a question and without
    // the sibling.
    action("Fmenu13")->trigger();
    QTest::qWait(100);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(siblingRan());
}

TEST_F(MainWindowTest, CommandLineWithoutSeparatorIsTakenWhole) {
    // No plan is written for this name, so an empty opener stands in. The trimmed text serves as
    // both plan number and folder, while CmdLine keeps its blanks.
    start(QStringLiteral("  000123  "), [](MDIKForm&) {});
    const Shared& s = shared();
    EXPECT_EQ(s.PlanNo, "000123");
    EXPECT_EQ(s.DataPath(1), "000123/");
    EXPECT_EQ(s.CmdLine, "  000123  ");
    EXPECT_EQ(opened_, 1);
}

TEST_F(MainWindowTest, VersionBoxShowsTitleAndVersion) {
    start();
    ModalScript script;
    QString caption, version;
    script.then([&](QWidget* box) {
        caption = box->windowTitle();
        version = box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
        QTest::mouseClick(box->findChild<QAbstractButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    action("Hmenu2")->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(caption, QStringLiteral("Mrn3dのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(version, QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.00"));
}

TEST_F(MainWindowTest, TheHelpPageNamesMenusAsTheMenusShowThem) {
    // Reads the help page from MRN3D_APP_DIR, not from the temporary program folder, so the real
    // text is checked against the real menus.
    QFile file(QStringLiteral(MRN3D_APP_DIR "/help/index.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    start();
    int named = 0;
    for (const QMenu* menu : window_->findChildren<QMenu*>()) {
        // The menu bar draws the access key's "&" as an underline.
        const QString shown = QString(menu->title()).remove('&');
        named += page.contains(QStringLiteral("「") + shown + QStringLiteral("」"));
    }
    EXPECT_GT(named, 0);
    // The page must not carry the raw marker, such as "(&H)" or its HTML form "(&amp;H)", which a
    // user never sees in a menu.
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("\\((&amp;|&)[A-Z]\\)"))));
}

TEST_F(MainWindowTest, EachHelpEntryOpensOneMoreBrowser) {
    start();
    ASSERT_TRUE(QDir(appDir()).mkpath(QStringLiteral("help")));
    QFile page(appDir() + "/help/index.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>help</p>");
    // Closing writes the text out before a browser is asked to load it.
    page.close();
    action("Hmenu1")->trigger();
    // The second trigger shows that an open browser is not reused: two entries give two windows,
    // both at the same address.
    action("Hmenu1")->trigger();
    const QList<formBrowser*> browsers = window_->findChildren<formBrowser*>();
    ASSERT_EQ(browsers.size(), 2);
    const QString help = QUrl::fromLocalFile(appDir() + "/help/index.html").toString();
    for (formBrowser* b : browsers) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->StartingAddress, help);
    }
}
