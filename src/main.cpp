/*
 * Passes the command line and CGStart to runProgram, whose result becomes the exit status.
 */
#include "shell/Startup.h"
#include "viewer/CGStart.h"

int main(int argc, char** argv) { return runProgram(argc, argv, CGStart); }
