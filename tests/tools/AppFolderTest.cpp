// Runs the tool into a fresh folder, as the build does, and reads back what it
// made the way the viewer reads it.

#include <gtest/gtest.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "SamplePlans.h"
#include "TextureCatalogue.h"
#include "platform/vb/RecordFile.h"
#include "shell/PlanFiles.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "shell/StartupDefaults.h"
#include "shell/TextureNames.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the tool with the folder as its only argument and waits for it. Returns its exit code, or
// -1 when it could not be started or did not exit normally, for example when a signal ended it.
int runTool(const fs::path& folder) {
    const std::string tool = MAKE_APPDIR_TOOL, target = folder.string();
    // The array holds pointers into tool and target, which must outlive the spawn call, and closes
    // with the null pointer that ends the argument list.
    std::vector<char*> argv{const_cast<char*>(tool.c_str()), const_cast<char*>(target.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian number of up to four bytes, highest byte first, so the bytes 80 02 become
// 0x02 << 8 | 0x80 = 640. The cast to an unsigned byte stops a char of 0x80 or more from being
// sign-extended. The string must reach at least to at + bytes.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// The tool runs once for the whole suite, and the tests read the one folder it made. SetUp fails
// each test when the tool did not exit with 0, so no test body runs on a half-made folder.
class AppFolderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("tools-appdir-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        exitCode_ = runTool(folder_);
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }
    void SetUp() override { ASSERT_EQ(exitCode_, 0); }

    static fs::path folder_;
    static int exitCode_;
};
fs::path AppFolderTest::folder_;
int AppFolderTest::exitCode_ = -1;

TEST_F(AppFolderTest, EveryTextureNameHasAPatterned24BitBitmap) {
    // Slots may share a name; the set holds each name once, so that its size can be compared with
    // the number of files.
    std::set<std::string> names;
    for (int slot = 0; slot < TextureSlotCount; ++slot) {
        const std::string name = textureRelativeName(slot);
        if (name.empty()) continue;
        names.insert(name);
        SCOPED_TRACE(name);
        const std::string bytes = readAll(folder_ / PartsFolder / name.substr(1));
        // The two headers take 14 + 40 bytes, and the fields below are read without a bounds
        // check.
        ASSERT_GE(bytes.size(), 54u);
        const auto width = static_cast<int>(le(bytes, 18, 4)), height = static_cast<int>(le(bytes, 22, 4));
        const appdir::PictureSize size = appdir::textureSize(name);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(le(bytes, 28, 2), 24u);
        EXPECT_EQ(le(bytes, 30, 4), 0u);  // uncompressed
        EXPECT_EQ(width, size.width);
        EXPECT_EQ(height, size.height);  // positive: stored bottom-up
        // A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 is 64.
        EXPECT_EQ(width & (width - 1), 0) << "the renderer wants power-of-two sizes";
        EXPECT_EQ(height & (height - 1), 0);
        // Rows are padded to a multiple of four bytes: a width of 2 needs 6 bytes and takes (6 +
        // 3) / 4 * 4 = 8.
        EXPECT_EQ(bytes.size(), 54u + static_cast<std::size_t>((width * 3 + 3) / 4 * 4 * height));

        int w = 0, h = 0, channels = 0;
        stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                                &w, &h, &channels, 3);
        ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
        std::set<std::uint32_t> colours;
        for (int i = 0; i < w * h; ++i) colours.insert(pixels[3 * i] << 16 | pixels[3 * i + 1] << 8 | pixels[3 * i + 2]);
        stbi_image_free(pixels);
        EXPECT_GT(colours.size(), 16u) << "a pattern, not a flat colour";
    }
    // Nothing beside the named files.
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder_ / PartsFolder)) files += entry.is_regular_file();
    EXPECT_EQ(files, names.size());
}

TEST_F(AppFolderTest, LibraryIndexListsTheSamplePlans) {
    auto index = vb::RecordFile::openExisting((folder_ / "DATA" / LibraryIndexName).string());
    ASSERT_TRUE(index);
    std::vector<IdxSlot> inUse;
    PlanRec record{};
    // Records and slots both count from 1. Slots not in use are skipped, so inUse keeps the plans
    // in index order and can be matched with samplePlans by position.
    for (long r = 1; r <= index->recordCount(); ++r) {
        index->read(r, record);
        for (int k = 1; k <= IdxSlotsPerRecord; ++k)
            if (IdxSlot slot = indexSlot(record, k); slot.inUse) inUse.push_back(slot);
    }
    const std::vector<appdir::SamplePlan> samples = appdir::samplePlans();
    ASSERT_EQ(inUse.size(), samples.size());
    ASSERT_GE(inUse.size(), 3u);
    for (std::size_t i = 0; i < inUse.size(); ++i) {
        SCOPED_TRACE(inUse[i].planNo);
        EXPECT_EQ(inUse[i].planNo, samples[i].entry.planNo);
        EXPECT_EQ(inUse[i].storeyCount, samples[i].plan.storeys.size());
        EXPECT_EQ(inUse[i].moduleLen, samples[i].plan.moduleLen);
        EXPECT_EQ(inUse[i].marks.substr(0, 2), "11");  // floor plan and roof stars
        EXPECT_TRUE(fs::exists(folder_ / "DATA" / (inUse[i].planNo + WallFileExtension)));
        EXPECT_TRUE(fs::exists(folder_ / "DATA" / (inUse[i].planNo + RoofFileExtension)));
    }
}

TEST_F(AppFolderTest, EachSamplePlanLoadsWithoutAnError) {
    for (const appdir::SamplePlan& sample : appdir::samplePlans()) {
        SCOPED_TRACE(sample.entry.planNo);
        // Each plan starts from reset shared state, so nothing of the plan before it can pass for
        // loaded data.
        resetShared();
        Shared& s = shared();
        createPlanTables(s);
        s.DataPath(1) = (folder_ / "DATA").string() + "/";
        s.PlanNo = sample.entry.planNo;
        std::vector<std::int32_t> asked;
        // Keeps each error number the load asks about and answers Leave; the list must still be
        // empty afterwards.
        PlanLoad([&](std::int32_t number) {
            asked.push_back(number);
            return vb::answer::Leave;
        });
        EXPECT_TRUE(asked.empty());

        const fixtures::Plan& plan = sample.plan;
        const int storeys = static_cast<int>(plan.storeys.size());
        EXPECT_EQ(s.ModuleLen, plan.moduleLen);
        EXPECT_EQ(s.KaiTaka(9), storeys);
        EXPECT_EQ(s.KaiTaka(1), plan.foundHeight);
        for (int st = 1; st <= 5; ++st) {
            SCOPED_TRACE("storey " + std::to_string(st));
            if (st > storeys) {
                // The counters stand one above the number of entries, so 1 means an empty storey
                // and 30 walls give 31.
                EXPECT_EQ(s.KabeCnt(st), 1);
                EXPECT_EQ(s.HeyaCnt(st), 1);
                continue;
            }
            const fixtures::Storey& storey = plan.storeys[static_cast<std::size_t>(st - 1)];
            EXPECT_EQ(s.KabeCnt(st) - 1, static_cast<int>(storey.walls.size()));
            EXPECT_EQ(s.KigoCnt(st) - 1, static_cast<int>(storey.symbols.size()));
            EXPECT_EQ(s.HeyaCnt(st) - 1, static_cast<int>(storey.rooms.size()));
            // A house's storey: a good number of wall lines, rooms and furniture.
            EXPECT_GE(s.KabeCnt(st) - 1, 30);
            EXPECT_GE(s.HeyaCnt(st) - 1, 8);
            EXPECT_GE(s.KigoCnt(st) - 1, 3);
        }
        EXPECT_EQ(s.YaneDataCnt - 1, static_cast<int>(plan.roofLines.size()));
        EXPECT_GE(s.YaneDataCnt - 1, 8);
    }
    resetShared();
}

}  // namespace
