#pragma once

// Splitting the one command-line argument, a folder, a separator and a plan
// number, at its last separator ("\" or "/").

#include <string>

struct Shared;

// The folder part without its final separator, blanks at both ends removed;
// the whole path when the last separator stands within the first three characters.
std::string PathDir(const std::string& path);
// The part after the last separator, blanks at both ends removed; the whole
// path under the same rule.
std::string PathFile(const std::string& path);

// DataPath(1) and PlanNo from CmdLine.
void takePlanFromCommandLine(Shared& s);
