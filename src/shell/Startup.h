#pragma once

// The program's start: built-in defaults, the main window, a command-line plan.
int runProgram(int argc, char** argv);
