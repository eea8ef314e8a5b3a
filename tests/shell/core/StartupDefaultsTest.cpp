/*
 * Checks what the shared state holds once the start-up functions have run: display settings,
 * texture names, an empty plan with its storey header, and the folders. The fixture runs them on
 * the one Shared object and resets it before and after each test. Table limits are tested from
 * both sides, by reading a valid index and by expecting error 9, subscript out of range, from one
 * that is not.
 */
#include "shell/StartupDefaults.h"

#include <gtest/gtest.h>

#include "support/ErrorOf.h"

#include "platform/vb/RuntimeError.h"
#include "shell/Shared.h"

namespace {

class StartupDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetShared();
        // Set before the texture names and the data folder, which are both expected to lie below
        // it.
        setProgramFolder(s, "/opt/mrn3d");
        createDisplaySettings(s);
        createPlanTables(s);
        fillTextureTable(s);
        setDefaultDataFolder(s);
    }
    void TearDown() override { resetShared(); }
    // Bound when the fixture is built, before resetShared runs, so the tests count on a reset
    // keeping the same object.
    Shared& s = shared();
};


TEST_F(StartupDefaultsTest, DisplaySettings) {
    const int setVal[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 6, 1, 1, 8};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(s.SetVal(i), setVal[i]) << "SetVal(" << i << ")";
    // Indices run from 0 to 19, so 20 is the first one outside.
    EXPECT_EQ(errorOf([&] { s.SetVal(20); }), 9);

    const float colours[12][3] = {{0.369f, 0.369f, 0.369f}, {0.39f, 0.39f, 0.39f},    {0.9f, 0.6f, 0.0f},
                                  {0.98f, 0.96f, 0.78f},    {0.8f, 0.6f, 0.0f},       {0.9f, 0.72f, 0.5f},
                                  {0.8f, 0.6f, 0.0f},       {0.7f, 0.8f, 1.0f},       {0.39f, 0.39f, 0.39f},
                                  {0.9f, 0.7f, 0.4f},       {0.875f, 0.878f, 0.773f}, {0.945f, 0.945f, 0.878f}};
    for (int row = 0; row < 12; ++row)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(s.ColTbl(row, c), colours[row][c]) << "ColTbl(" << row << ", " << c << ")";
    EXPECT_EQ(errorOf([&] { s.ColTbl(12, 0); }), 9);

    for (int i = 0; i < 18; ++i) EXPECT_EQ(s.TexOn(i), 1);
    EXPECT_EQ(errorOf([&] { s.TexOn(18); }), 9);
    EXPECT_EQ(s.DspPos(5, 2), 0.0f);
    EXPECT_EQ(s.DspPosFlg, 0);
}

TEST_F(StartupDefaultsTest, TextureNamesLieBelowThePartsFolder) {
    EXPECT_EQ(s.AppDir, "/opt/mrn3d/");
    EXPECT_EQ(s.TexName(0), "/opt/mrn3d/CG部品/外壁/壁08-1.bmp");
    const std::string parts = "/opt/mrn3d/CG部品/";
    for (int slot = 0; slot < 170; ++slot) {
        const std::string& name = s.TexName(slot);
        EXPECT_EQ(name.rfind(parts, 0), 0u) << slot;
        // More than the folder and the four characters of ".bmp", so a slot without a name of its
        // own fails.
        EXPECT_GT(name.size(), parts.size() + 4) << slot;
        EXPECT_EQ(name.substr(name.size() - 4), ".bmp") << slot;
    }
    // Slot 170 exists but has no name; 171 is the first index outside the table.
    EXPECT_EQ(s.TexName(170), "");
    EXPECT_EQ(errorOf([&] { s.TexName(171); }), 9);
    // A few slots whose names the builders rely on.
    EXPECT_EQ(s.TexName(4), parts + "外壁/壁吹付04.bmp");
    EXPECT_EQ(s.TexName(12), parts + "GL・FL/GL031.bmp");
    EXPECT_EQ(s.TexName(92), parts + "内部建具/80浴片引R.bmp");
    EXPECT_EQ(s.TexName(110), parts + "玄関/G-18.bmp");
    // Two slots share one picture on purpose, so names need not be unique.
    EXPECT_EQ(s.TexName(111), s.TexName(110));
    EXPECT_EQ(s.TexName(135), parts + "外部建具/外部両開2.bmp");
    EXPECT_EQ(s.TexName(169), parts + "GL・FL/FL0003.bmp");
}

TEST_F(StartupDefaultsTest, AnEmptyPlanWithTheStoreyHeaderDefaults) {
    for (int st = 1; st <= 5; ++st) {
        // A counter of 1 means no items, as it stands for the next free place.
        EXPECT_EQ(s.KabeCnt(st), 1);
        EXPECT_EQ(s.KigoCnt(st), 1);
        EXPECT_EQ(s.HeyaCnt(st), 1);
    }
    EXPECT_EQ(s.YaneDataCnt, 1);
    EXPECT_EQ(s.ModuleLen, 1820);
    const int kaiTaka[15] = {500, 3000, 6000, 9000, 12000, 15000, 1, 105, 3, 1820, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(s.KaiTaka(i), kaiTaka[i - 1]) << "KaiTaka(" << i << ")";
    // Start-up capacities; item 0 exists only after a load.
    EXPECT_EQ(s.KabeTbl(9, 5, 3000), 0);
    EXPECT_EQ(errorOf([&] { s.KabeTbl(1, 1, 0); }), 9);
    EXPECT_EQ(errorOf([&] { s.KigoTbl(1, 1, 4001); }), 9);
    EXPECT_EQ(errorOf([&] { s.HeyaTbl(1, 6, 1); }), 9);
    EXPECT_EQ(errorOf([&] { s.YaneDataTbl(1, 6); }), 9);

    EXPECT_EQ(s.PlanNo, "");
    EXPECT_EQ(s.ElmNo, 0);
    EXPECT_EQ(s.PageTop, 0.0f);
    EXPECT_EQ(s.CgMode, 99);
    EXPECT_EQ(s.DataPath(1), "/opt/mrn3d/DATA/");
    EXPECT_EQ(s.DataPath(12), "");
}

TEST(StartupFolder, TheProgramFolderEndsInOneSeparator) {
    // A state of its own, so the shared one is not touched. A missing separator is added, one
    // already there is not doubled, and the root folder stays "/".
    Shared s;
    for (const auto& [folder, appDir] : std::vector<std::pair<std::string, std::string>>{
             {"/opt/mrn3d", "/opt/mrn3d/"}, {"/opt/mrn3d/", "/opt/mrn3d/"}, {"/", "/"}}) {
        setProgramFolder(s, folder);
        EXPECT_EQ(s.AppDir, appDir);
    }
}

}  // namespace
