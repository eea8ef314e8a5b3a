#include "shell/CommandLine.h"

#include <optional>

#include "platform/vb/Cp932.h"
#include "shell/Shared.h"

namespace {

// Where a path splits: the byte offset of its last separator. A "/" splits
// wherever it stands; a backslash only beyond the third character, which
// keeps a drive root such as "C:\" whole (characters, not bytes: a
// full-width character in front must not move a drive root past the threshold).
std::optional<std::size_t> splitAt(const std::string& path) {
    const std::size_t at = path.find_last_of("\\/");
    if (at == std::string::npos) return std::nullopt;
    if (path[at] == '\\' && vb::utf8Length(path.substr(0, at)) + 1 <= 3) return std::nullopt;
    return at;
}

std::string trimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string PathDir(const std::string& path) {
    const std::optional<std::size_t> at = splitAt(path);
    return trimBlanks(at ? path.substr(0, *at) : path);
}

std::string PathFile(const std::string& path) {
    const std::optional<std::size_t> at = splitAt(path);
    return trimBlanks(at ? path.substr(*at + 1) : path);
}

void takePlanFromCommandLine(Shared& s) {
    s.DataPath(1) = PathDir(s.CmdLine) + "/";
    s.PlanNo = PathFile(s.CmdLine);
}
