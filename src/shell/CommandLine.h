#pragma once

// Splitting the one command-line argument, a folder, a separator and a plan
// number, at its last separator ("\" or "/").

#include <string>

struct Shared;

// The folder part without its final separator, blanks at both ends removed;
// the whole path when there is no separator, or when the last one is a
// backslash within the first three characters (a drive root).
std::string PathDir(const std::string& path);
// The part after the last separator, blanks at both ends removed; the whole
// path under the same rule.
std::string PathFile(const std::string& path);

// DataPath(1) and PlanNo from CmdLine.
void takePlanFromCommandLine(Shared& s);
