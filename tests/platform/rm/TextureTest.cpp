// Textures from BMP files through the search path.

#include <gtest/gtest.h>

#include "support/ErrorOf.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Stage.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, removed afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // The process id keeps test programs running side by side apart, and the object's own
        // address keeps two folders held by one test apart.
        path = fs::temp_directory_path() / ("rm_texture_test_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempFolder() {
        // With an error_code, remove_all reports a failure instead of throwing, which would end
        // the program if it came out of a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Runs f with the current folder set to dir.
template <typename F>
void inFolder(const fs::path& dir, F f) {
    // The current folder belongs to the whole process. It is put back on both ways out, or later
    // tests would start in a folder that has since been removed.
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    try {
        f();
    } catch (...) {
        fs::current_path(before);
        throw;
    }
    fs::current_path(before);
}


TEST(Texture, LoadsA24BitBmpTopRowFirst) {
    TempFolder dir;
    // 3 x 2: odd width, so rows are padded.
    rmtest::writeBmp((dir.path / "small.bmp").string(), 3, 2,
                     {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000});
    rm::Root root;
    auto t = root.loadTexture((dir.path / "small.bmp").string());
    ASSERT_EQ(t->width(), 3);
    ASSERT_EQ(t->height(), 2);
    // The list runs row by row from the top, so texel(x, y) is entry y * 3 + x with alpha 0xFF
    // added: texel(0, 1) is entry 3, 0x123456. With the rows upside down that value would turn up
    // at (0, 0).
    EXPECT_EQ(t->texel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(t->texel(2, 0), 0xFF0000FFu);
    EXPECT_EQ(t->texel(0, 1), 0xFF123456u);
    EXPECT_EQ(t->texel(1, 1), 0xFFFFFFFFu);
}

TEST(Texture, FoundThroughTheSearchPathAndDecodedOnce) {
    TempFolder dir;
    fs::create_directories(dir.path / "parts" / "sub");
    rmtest::writeBmp((dir.path / "parts" / "sub" / "brick.bmp").string(), 2, 2, {1, 2, 3, 4});
    TempFolder elsewhere;
    // Moving into an empty folder means the relative name can be resolved only through the search
    // path.
    inFolder(elsewhere.path, [&] {
        rm::Root root;
        EXPECT_EQ(errorOf([&] { root.loadTexture("sub/brick.bmp"); }), rm::err::FileNotFound);
        // Three spellings of one folder, with a trailing slash, without it and with a backslash,
        // must end as a single entry.
        root.addSearchPath(dir.path.string() + "/parts/");
        root.addSearchPath(dir.path.string() + "/parts");
        root.addSearchPath(dir.path.string() + "\\parts");
        EXPECT_EQ(root.searchPath(), (dir.path / "parts").string()) << "one folder, added once";
        auto a = root.loadTexture("sub/brick.bmp");
        auto b = root.loadTexture("sub\\brick.bmp");  // Windows separators
        auto c = root.loadTexture((dir.path / "parts" / "sub" / "brick.bmp").string());
        // The pointers are compared, not the pixels, so a second decoding of the same file would
        // fail here.
        EXPECT_EQ(a, b) << "decoded once and shared";
        EXPECT_EQ(a, c);
        EXPECT_EQ(a->texel(1, 1), 0xFF000004u);
        // Letter case as written on Windows.
        auto d = root.loadTexture("SUB/Brick.BMP");
        EXPECT_EQ(d, a);
    });
}

TEST(Texture, TheCurrentFolderComesFirst) {
    TempFolder here, there;
    rmtest::writeBmp((here.path / "t.bmp").string(), 1, 1, {0x111111});
    rmtest::writeBmp((there.path / "t.bmp").string(), 1, 1, {0x222222});
    inFolder(here.path, [&] {
        rm::Root root;
        root.addSearchPath(there.path.string());
        // Both folders hold a t.bmp, and the colour tells which of them was opened.
        EXPECT_EQ(root.loadTexture("t.bmp")->texel(0, 0), 0xFF111111u);
    });
}

TEST(Texture, SetSearchPathReplacesTheList) {
    rm::Root root;
    root.addSearchPath("/a");
    // The earlier "/a" has to go, and the repeated "/b" keeps only its first place.
    root.setSearchPath("/b;/c;/b");
    EXPECT_EQ(root.searchPath(), "/b;/c");
}

TEST(Texture, MissingOrUnreadableFilesAreErrorsTheCallerSees) {
    TempFolder dir;
    {
        // The inner block closes the stream, so the bytes are in the file before it is loaded.
        std::ofstream junk(dir.path / "junk.bmp", std::ios::binary);
        junk << "not a bitmap at all";
    }
    {
        std::ofstream cut(dir.path / "cut.bmp", std::ios::binary);
        // Streaming a C string stops at its zero byte, so the file holds three bytes, far short of
        // a bitmap header.
        cut << "BM\x10\x00";
    }
    rm::Root root;
    root.addSearchPath(dir.path.string());
    EXPECT_EQ(errorOf([&] { root.loadTexture("nothing.bmp"); }), rm::err::FileNotFound);
    EXPECT_EQ(errorOf([&] { root.loadTexture(""); }), rm::err::FileNotFound);
    EXPECT_EQ(errorOf([&] { root.loadTexture("junk.bmp"); }), rm::err::LoadFailed);
    EXPECT_EQ(errorOf([&] { root.loadTexture("cut.bmp"); }), rm::err::LoadFailed);
    EXPECT_EQ(rm::err::FileNotFound, 53);
    EXPECT_EQ(rm::err::LoadFailed, 31037);
}

TEST(Texture, ALoadedTextureIsDrawn) {
    TempFolder dir;
    rmtest::writeBmp((dir.path / "green.bmp").string(), 4, 4, std::vector<std::uint32_t>(16, 0x00FF00));
    rmtest::Stage s;
    s.whiteAmbient();
    s.root.addSearchPath(dir.path.string());
    auto mb = s.visual();
    // White vertices under white ambient light leave the texture's colour as it is, so pure green
    // can only come from the texels.
    rmtest::addFacingRect(*mb, -1, -1, 1, 1, 5, 0xFFFFFFFFu);
    mb->setTexture(s.root.loadTexture("green.bmp"));
    s.render();
    EXPECT_EQ(s.at(32, 32), (rmtest::Rgb{0, 255, 0}));
}

}  // namespace
