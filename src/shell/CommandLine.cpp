#include "shell/CommandLine.h"

#include "shell/Shared.h"

namespace {

// Position, counted from 1, of the last separator; 0 when there is none.
std::size_t lastSeparator(const std::string& path) {
    const std::size_t at = path.find_last_of("\\/");
    return at == std::string::npos ? 0 : at + 1;
}

std::string trimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string PathDir(const std::string& path) {
    const std::size_t p = lastSeparator(path);
    return trimBlanks(p > 3 ? path.substr(0, p - 1) : path);
}

std::string PathFile(const std::string& path) {
    const std::size_t p = lastSeparator(path);
    return trimBlanks(p > 3 ? path.substr(p) : path);
}

void takePlanFromCommandLine(Shared& s) {
    s.DataPath(1) = PathDir(s.CmdLine) + "/";
    s.PlanNo = PathFile(s.CmdLine);
}
