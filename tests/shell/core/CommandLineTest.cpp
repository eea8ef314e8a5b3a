/*
 * Checks how a plan's path is cut into folder and file name, and how the command line then fills
 * the shared data folder and plan number. The second step shows the first one's rules again, with
 * a "/" added after the folder part.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include "shell/Shared.h"

namespace {

// The cut falls at the last separator, where a backslash counts only from the fourth character on.
// In "C:\X" it is the third, so both functions return the whole path, as they do when there is no
// separator. Spaces around either part are trimmed.
TEST(CommandLine, SplitsAtTheLastSlashAnywhereAndAtABackslashPastADriveRoot) {
    const struct {
        const char* path;
        const char* dir;
        const char* file;
    } cases[] = {
        {"D:\\PLANS\\000123", "D:\\PLANS", "000123"},
        {"C:\\000123", "C:\\000123", "C:\\000123"},  // a drive root stays whole
        {"000123", "000123", "000123"},
        {"C:\\X", "C:\\X", "C:\\X"},
        {"D:\\PLANS\\", "D:\\PLANS", ""},
        {"\"D:\\PLANS\\000123\"", "\"D:\\PLANS", "000123\""},  // quotation marks stay
        {"  D:\\PLANS\\000123  ", "D:\\PLANS", "000123"},
        {"D:\\MY PLANS\\00 12", "D:\\MY PLANS", "00 12"},
        {"D:\\PLANS \\ 000123", "D:\\PLANS", "000123"},
        {"/home/u/plans/000123", "/home/u/plans", "000123"},
        {"D:\\a/b\\c", "D:\\a/b", "c"},
        {"/a/b", "/a", "b"},
        // A "/" is a separator wherever it stands.
        {"./000123", ".", "000123"},
        {"/d/000123", "/d", "000123"},
        {"d/000123", "d", "000123"},
        {"/000123", "", "000123"},
        {"C:/000123", "C:", "000123"},
        {"d\\000123", "d\\000123", "d\\000123"},  // a backslash there may be a drive root's
        {"", "", ""},
        // Positions count characters: one full-width character is one position.
        {"図面\\X", "図面\\X", "図面\\X"},
        {"図面集\\000123", "図面集", "000123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string path = c.path;
        EXPECT_EQ(PathDir(path), c.dir);
        EXPECT_EQ(PathFile(path), c.file);
        EXPECT_EQ(path, c.path) << "the path is left unchanged";
    }
}

TEST(CommandLine, SetsTheDataFolderAndPlanNumber) {
    Shared s;
    // The array needs its bounds before element 1 can be assigned.
    s.DataPath.redim({{1, 12}});
    for (const auto& [cmdLine, dataPath, planNo] : std::vector<std::array<std::string, 3>>{
             {"D:\\PLANS\\000123", "D:\\PLANS/", "000123"},
             {"/srv/plans/000123", "/srv/plans/", "000123"},
             {"000123", "000123/", "000123"},
             {"/srv/plans/", "/srv/plans/", ""},
             {"./000123", "./", "000123"},
             {"/000123", "/", "000123"}}) {
        SCOPED_TRACE(cmdLine);
        // The same Shared serves all cases, so the path ending in "/" also shows that an earlier
        // plan number is replaced by an empty one.
        s.CmdLine = cmdLine;
        takePlanFromCommandLine(s);
        EXPECT_EQ(s.DataPath(1), dataPath);
        EXPECT_EQ(s.PlanNo, planNo);
    }
}

}  // namespace
