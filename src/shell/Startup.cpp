#include "shell/Startup.h"

#include <QApplication>
#include <QMainWindow>

#include "platform/vb/Steps.h"
#include "shell/ErrMsg.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"

int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mrn3d"));

    Shared& s = shared();
    const vb::Steps step(ErrMsg);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Mrn3d"));

    const bool started = step([&] { setProgramFolder(s, QCoreApplication::applicationDirPath().toStdString()); }) &&
                         step([&] { createDisplaySettings(s); }) && step([&] { window.show(); }) &&
                         step([&] { createPlanTables(s); }) && step([&] { fillTextureTable(s); }) &&
                         step([&] { setDefaultDataFolder(s); });
    if (!started) return 0;
    return QApplication::exec();
}
