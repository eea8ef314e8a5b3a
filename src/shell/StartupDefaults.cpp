/*
 * Fills the shared state with the values of a fresh start. The order of the calls matters: the
 * texture and data paths are built from AppDir, so setProgramFolder() comes first;
 * fillTextureTable() writes into tables that createDisplaySettings() dimensions, and
 * setDefaultDataFolder() into DataPath, which createPlanTables() dimensions.
 */
#include "shell/StartupDefaults.h"

#include "shell/Shared.h"
#include "shell/TextureNames.h"

namespace {

// Red, green and blue from 0 to 1; the row number is the first index of ColTbl, so the order of
// the rows must not change.
constexpr float kDefaultColours[12][3] = {
    {0.369f, 0.369f, 0.369f},  // roof top
    {0.39f, 0.39f, 0.39f},     // roof side band
    {0.9f, 0.6f, 0.0f},        // roof underside
    {0.98f, 0.96f, 0.78f},     // walls
    {0.8f, 0.6f, 0.0f},        // pillars
    {0.9f, 0.72f, 0.5f},       // furniture
    {0.8f, 0.6f, 0.0f},        // ground
    {0.7f, 0.8f, 1.0f},        // background
    {0.39f, 0.39f, 0.39f},     // exterior fittings
    {0.9f, 0.7f, 0.4f},        // interior fittings
    {0.875f, 0.878f, 0.773f},  // glass without texture
    {0.945f, 0.945f, 0.878f},  // glass with texture
};

}  // namespace

void setProgramFolder(Shared& s, const std::string& folder) {
    s.AppDir = folder;
    // Later code appends names directly to AppDir, so it must end in a separator. Either kind of
    // slash counts as one, and an empty folder becomes "/".
    if (s.AppDir.empty() || (s.AppDir.back() != '/' && s.AppDir.back() != '\\')) s.AppDir += '/';
}

void createDisplaySettings(Shared& s) {
    s.SetVal.redim({{0, 19}});
    s.TexOn.redim({{0, 17}});
    s.TexName.redim({{0, TextureSlotCount - 1}});
    s.DspPos.redim({{0, 5}, {0, 2}});
    s.DspPosFlg = 0;

    // Every setting starts at 1; the lines below then override single ones, so they must come
    // after this loop.
    for (int i = 0; i <= 19; ++i) s.SetVal(i) = 1;
    s.SetVal(10) = 0;
    s.SetVal(14) = 0;
    s.SetVal(16) = 6;
    s.SetVal(19) = 8;

    s.ColTbl.redim({{0, 11}, {0, 2}});
    for (int row = 0; row < 12; ++row)
        for (int c = 0; c < 3; ++c) s.ColTbl(row, c) = kDefaultColours[row][c];
}

void createPlanTables(Shared& s) {
    s.KabeCnt.redim({{1, 5}});
    s.KigoCnt.redim({{1, 5}});
    s.HeyaCnt.redim({{1, 5}});
    // A count holds the next free item, so 1 stands for an empty table on each of the five
    // storeys.
    for (int st = 1; st <= 5; ++st) {
        s.KabeCnt(st) = 1;
        s.KigoCnt(st) = 1;
        s.HeyaCnt(st) = 1;
    }
    s.ModuleLen = 1820;

    s.KabeTbl.redim({{1, 9}, {1, 5}, {1, 3000}});
    s.KigoTbl.redim({{1, 8}, {1, 5}, {1, 4000}});
    s.HeyaTbl.redim({{1, 8}, {1, 5}, {1, 1000}});
    s.KaiTaka.redim({{1, 15}});
    s.YaneDataTbl.redim({{1, 10}, {1, 5}});
    s.DataPath.redim({{1, 12}});
    s.YaneDataCnt = 1;

    s.KaiTaka(7) = 1;
    s.KaiTaka(1) = 500;
    // Steps of 3000: field 2 gets 3000, field 3 gets 6000, up to 15000 in field 6.
    for (int i = 2; i <= 6; ++i) s.KaiTaka(i) = static_cast<vb::Integer>((i - 1) * 3000);
    s.KaiTaka(8) = 105;
    s.KaiTaka(9) = 3;
    // Copies the module length, which therefore has to be set earlier in this function.
    s.KaiTaka(10) = s.ModuleLen;

    s.PlanNo.clear();
    s.ElmNo = 0;
    s.PageTop = 0;
    s.CgMode = 99;
}

void fillTextureTable(Shared& s) {
    // Stops one short of the table's size, so slots 0 to 169 are filled and slot 170 is left as
    // redim made it.
    for (int slot = 0; slot < TextureSlotCount - 1; ++slot)
        s.TexName(slot) = s.AppDir + PartsFolder + textureRelativeName(slot);
    for (int i = 0; i <= 17; ++i) s.TexOn(i) = 1;
}

void setDefaultDataFolder(Shared& s) { s.DataPath(1) = s.AppDir + "DATA/"; }
