/*
 * Checks the bitmap that a scene snapshot produces, first as bytes built straight from an image
 * and then as a file saved through the scene object. The fixture gives a test its own folder and a
 * device already rendered in plain green, so that known pixels can be looked for in the file.
 * Saving reports trouble through the window's message list and does not throw, which is why the
 * failure tests look at both that list and the folder's contents.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "SceneFixture.h"
#include "scene/SnapshotFile.h"

namespace {

namespace fs = std::filesystem;

// The last byte is cast before its shift because a byte of 0x80 or more, promoted to int, would
// run into the sign bit. Nothing checks the range, so at + 3 must lie inside b.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// A file that cannot be opened reads as an empty vector, so a missing snapshot shows up as a wrong
// size.
std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SnapshotBitmap, FiveByTwoPixelsLaidOutBottomUpInAPaddedBlock) {
    rm::Image picture;
    picture.resize(5, 2);
    for (int x = 0; x < 5; ++x) {
        picture.pixel(x, 0) = 0xFF102030u + static_cast<std::uint32_t>(x);  // top row
        picture.pixel(x, 1) = 0xFFA0B0C0u + static_cast<std::uint32_t>(x);  // bottom row
    }
    const std::vector<std::uint8_t> b = scene::snapshotBitmap(picture);
    // The 102 bytes are 54 of headers and 48 of pixel block. Two rows of 5 * 3 = 15 bytes, padded
    // to 16, fill 32 of the 48, and the other 16 are zeros that the size field at offset 2 counts
    // too.
    ASSERT_EQ(b.size(), 102u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), 102u);
    EXPECT_EQ(le32(b, 6), 0u);  // both reserved words
    EXPECT_EQ(le32(b, 10), 54u);
    EXPECT_EQ(le32(b, 14), 40u);
    EXPECT_EQ(le32(b, 18), 5u);
    EXPECT_EQ(le32(b, 22), 2u);
    EXPECT_EQ(le16(b, 26), 1u);
    EXPECT_EQ(le16(b, 28), 24u);
    for (std::size_t at = 30; at < 54; at += 4) EXPECT_EQ(le32(b, at), 0u) << at;

    const std::vector<std::uint8_t> rows(b.begin() + 54, b.end());
    // Row 0 of the block is the bottom row: blue, green, red per pixel, then one pad byte.
    EXPECT_EQ((std::vector<std::uint8_t>(rows.begin(), rows.begin() + 6)),
              (std::vector<std::uint8_t>{0xC0, 0xB0, 0xA0, 0xC1, 0xB0, 0xA0}));
    EXPECT_EQ(rows[15], 0u);
    EXPECT_EQ(rows[16], 0x30u);  // the top row follows
    // Pixel 4 of the top row starts 4 * 3 = 12 bytes in, and its blue is 0x30 + 4.
    EXPECT_EQ(rows[16 + 12], 0x34u);
    // Offset 31 is the top row's pad byte, so the 17 zeros are that byte and the 16 spare ones.
    EXPECT_EQ(std::vector<std::uint8_t>(rows.begin() + 31, rows.end()), std::vector<std::uint8_t>(17, 0));
}

struct Snapshot : SceneFixture {
    void SetUp() override {
        folder = fs::temp_directory_path() / ("scene-snapshot-" + std::to_string(::getpid()));
        // Process numbers come round again, so a folder left by an earlier run is cleared before
        // the file counts rely on it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_TRUE(init());
        dx.Scene()->setSceneBackgroundRGB(0.0f, 1.0f, 0.0f);
        dx.Render(0);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

TEST_F(Snapshot, SavesWhatTheDeviceShows) {
    const fs::path file = folder / "view.bmp";
    dx.SaveScene(file.string());
    EXPECT_TRUE(window.messages.empty());
    const std::vector<std::uint8_t> b = readFile(file);
    // This must be an ASSERT, since the slices below would run past the end of a shorter file.
    ASSERT_EQ(b.size(), 54u + 640u * 480u * 3u);
    EXPECT_EQ(le32(b, 2), 921654u);
    EXPECT_EQ((std::vector<std::uint8_t>(b.begin() + 54, b.begin() + 57)), (std::vector<std::uint8_t>{0, 255, 0}));
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(Snapshot, SavingAgainLeavesOnlyTheSecondImage) {
    const fs::path file = folder / "view.bmp";
    dx.SaveScene(file.string());
    window.rect = {0, 0, 8, 2};
    ASSERT_TRUE(dx.ResizeDevice());
    dx.SaveScene(file.string());
    // The second image takes 102 bytes where the first took 921654, so leftovers of the longer
    // file would show in the size.
    EXPECT_EQ(readFile(file).size(), 54u + 2u * 8u * 3u);
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(Snapshot, AFolderThatDoesNotExistIsShownAndNothingIsWritten) {
    dx.SaveScene((folder / "missing" / "view.bmp").string());
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].first, "パスが見つかりません。");
    EXPECT_EQ(window.messages[0].second, "");
    // A count of zero also shows that the missing folder was not created.
    EXPECT_EQ(filesInFolder(), 0u);
}

TEST_F(Snapshot, AWriteThatFailsLeavesTheEarlierFileWhole) {
    const fs::path file = folder / "view.bmp";
    std::ofstream(file, std::ios::binary) << "earlier";
    // Files may not grow beyond 4 KB while saving: the write fails part-way.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Just the soft limit is lowered, because an unprivileged process could not raise a lowered
    // hard limit again. SIGXFSZ is ignored beforehand, as its default action would end the process
    // instead of letting the write fail.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    dx.SaveScene(file.string());
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The signal's handling comes back after the limit, so that no write meets the small limit
    // with the default action in force.
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(window.messages.size(), 1u);
    const std::vector<std::uint8_t> b = readFile(file);
    EXPECT_EQ(std::string(b.begin(), b.end()), "earlier");
    EXPECT_EQ(filesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(Snapshot, NoDeviceIsShownNotRaised) {
    dx.Quit();
    dx.SaveScene((folder / "view.bmp").string());
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(filesInFolder(), 0u);
}

}  // namespace
