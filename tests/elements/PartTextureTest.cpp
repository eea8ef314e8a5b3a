/*
 * Checks that loadPartTexture keeps its answer for a name, found or not, until Init starts a new
 * scene. Files are changed on disk between the lookups, so a second read within one scene would
 * show up as a different answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ElementsFixture.h"
#include "elements/ElementMesh.h"
#include "platform/rm/Device.h"
#include "shell/Shared.h"

namespace {

using PartTexture = elementstest::ElementsTest;

// A scene looks each name up once; the next scene (each build sets one up) looks again.
TEST_F(PartTexture, EachNameIsLookedUpOncePerScene) {
    const std::string brick = giveTexture(136);
    const std::string junk = folder + "/junk.bmp";
    std::ofstream(junk) << "not a bitmap";

    const auto texture = elements::loadPartTexture(build, brick);
    ASSERT_TRUE(texture);
    EXPECT_EQ(elements::loadPartTexture(build, junk), nullptr) << "no picture: the colour instead";
    EXPECT_EQ(elements::loadPartTexture(build, folder + "/none.bmp"), nullptr);
    EXPECT_EQ(elements::loadPartTexture(build, ""), nullptr);

    // Brick disappears and the rename puts a real bitmap in junk's place, so a remembered success
    // and a remembered failure are both tested against a disk that now says the opposite.
    std::filesystem::remove(brick);
    giveTexture(137);
    std::filesystem::rename(folder + "/tex137.bmp", junk);
    EXPECT_EQ(elements::loadPartTexture(build, brick), texture) << "the same scene";
    EXPECT_EQ(elements::loadPartTexture(build, junk), nullptr) << "the same scene";

    ASSERT_TRUE(build.DxSup().Init(&window, rm::RgbDeviceKind));
    EXPECT_EQ(elements::loadPartTexture(build, brick), nullptr) << "a new scene: the file is gone";
    EXPECT_TRUE(elements::loadPartTexture(build, junk)) << "a new scene: now a picture";
}

}  // namespace
