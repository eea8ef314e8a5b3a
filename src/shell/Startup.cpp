/*
 * Starts the program in a fixed order: instance lock, folder and settings, main window, plan
 * tables, then the plan named on the command line. Main runs its work through vb::Steps with
 * ErrMsg, and a false result ends the start-up there. runProgram then enters the event loop only
 * if a window exists and has not ended.
 */
#include "shell/Startup.h"

#include <QApplication>
#include <QStringList>
#include <QTranslator>

#include "platform/ui/InstanceLock.h"
#include "platform/ui/Program.h"
#include "platform/ui/QtTexts.h"
#include "platform/ui/ShowPlaced.h"
#include "platform/ui/TextLocale.h"
#include "platform/vb/Steps.h"
#include "shell/CommandLine.h"
#include "shell/ErrMsg.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

std::unique_ptr<MDIKForm> Main(ui::InstanceLock& instance, const ProgramStart& start) {
    Shared& s = shared();
    const vb::Steps step(ErrMsg);
    std::unique_ptr<MDIKForm> window;

    if (!instance.tryAcquire()) return nullptr;
    if (!step([&] { setProgramFolder(s, start.programFolder.toStdString()); })) return nullptr;
    if (!step([&] { createDisplaySettings(s); })) return nullptr;
    if (!step([&] {
            window = std::make_unique<MDIKForm>(start.openView, start.endProgram);
            // A plan on the command line is opened at once, in the size the
            // window really got.
            ui::showPlaced(*window);
        }))
        return window;
    if (!step([&] { createPlanTables(s); })) return window;
    if (!step([&] { fillTextureTable(s); })) return window;
    if (!step([&] { setDefaultDataFolder(s); })) return window;
    // A failed step that is ignored lets the start-up go on, so the window may be null here
    // although its step returned true.
    if (!window) return window;
    if (!step([&] {
            window->setMenuState(MDIKForm::MenuState::Idle);
            window->setEnabled(true);
        }))
        return window;

    if (!step([&] { s.CmdLine = start.commandLine.toStdString(); })) return window;
    if (s.CmdLine.empty()) return window;
    if (!step([&] {
            takePlanFromCommandLine(s);
            window->setPlanNumber(QString::fromStdString(s.PlanNo));
            s.YaneFlg = 0;
            s.ElmNo = 0;
            s.Kai = 1;
        }))
        return window;
    (void)step([&] { window->CGget(); });
    return window;
}

int runProgram(int argc, char** argv, ViewOpener openView) {
    QApplication app(argc, argv);
    ui::useUtf8CharacterSet();
    QApplication::setApplicationName(ui::programTitle());
    // Only the exit ends the program, not the last window going away.
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator qtTexts;
    ui::loadJapaneseQtTexts(qtTexts);

    // Declared before the window, so it is destroyed after it and the lock outlasts the window.
    ui::InstanceLock instance(ui::InstanceLock::runtimeFolder(), ui::programTitle() + QStringLiteral(".lock"));
    const ProgramStart start{ui::programFolder(), QCoreApplication::arguments().mid(1).join(' '), std::move(openView),
                             [] { QCoreApplication::exit(0); }};
    const std::unique_ptr<MDIKForm> window = Main(instance, start);
    // The plan opened by Main lets events run, so the exit may already have happened.
    // QCoreApplication::exit has no effect before exec() starts, and with quitting on the last
    // window turned off the loop would then never end.
    if (!window || window->hasEnded()) return 0;
    return QApplication::exec();
}
