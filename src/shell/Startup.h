#pragma once

// The program's start: the previous-instance test, the built-in defaults, the
// main window, and a plan named on the command line.

#include <QString>
#include <functional>
#include <memory>

#include "shell/MDIKForm.h"

namespace ui {
class InstanceLock;
}

struct ProgramStart {
    QString programFolder;
    QString commandLine;            // the arguments joined by blanks
    ViewOpener openView;            // the 3D view's opener
    std::function<void()> endProgram;  // called when the exit has run
};

// The start-up procedure. Gives the main window, or nothing when the program
// ends at once (another copy runs, or the start failed before the window).
std::unique_ptr<MDIKForm> Main(ui::InstanceLock& instance, const ProgramStart& start);

// Starts the program with `openView` as the 3D view's opener and runs it to its end.
int runProgram(int argc, char** argv, ViewOpener openView);
