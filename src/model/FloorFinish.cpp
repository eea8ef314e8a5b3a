/*
 * Dresses the slab already in MBuild with either a texture or a flat colour. The room kind picks a
 * texture name, and finishTexture turns it into a texture or null. On null the slab takes the
 * colour the caller passed.
 */
#include "model/FloorFinish.h"

#include <array>
#include <string>

#include "model/Assembly.h"
#include "model/SurfaceFinish.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace model {

namespace {

// HeyaColTbl: one colour per room kind 1 .. 22, 0 .. 255.
constexpr std::array<std::array<int, 3>, 22> HeyaColTbl{{
    {204, 204, 255}, {204, 255, 153}, {255, 204, 51}, {255, 255, 102}, {255, 153, 102}, {203, 203, 203},
    {204, 153, 51},  {204, 255, 255}, {51, 255, 255}, {102, 204, 255}, {204, 204, 51},  {206, 255, 206},
    {204, 153, 51},  {153, 153, 204}, {0, 255, 102},  {204, 102, 0},   {255, 153, 255}, {153, 204, 204},
    {51, 102, 204},  {102, 153, 204}, {0, 213, 200},  {255, 204, 255},
}};

// The TexName slot of a room kind's floor texture under TexOn(17); 0 for none.
int floorTextureSlot(vb::Integer k) {
    // Kinds 6, 12, 19 and 22 have no slot, and the offset drops by one at each gap so that the
    // slots run on without holes: kind 5 gives 156, kind 7 gives 157, kind 21 gives 169.
    if (k >= 1 && k <= 5) return 151 + k;
    if (k >= 7 && k <= 11) return 150 + k;
    if (k >= 13 && k <= 18) return 149 + k;
    if (k == 20 || k == 21) return 148 + k;
    return 0;
}

std::string floorTextureName(vb::Integer k) {
    const Shared& s = shared();
    // This kind answers to its own switch, TexOn(12), and gets its name even while TexOn(17) is
    // off.
    if (k == HeyaKind::GlFloor) return s.TexOn(12) != 0 ? s.TexName(12) : std::string{};
    if (s.TexOn(17) == 0) return {};
    const int slot = floorTextureSlot(k);
    return slot == 0 ? std::string{} : s.TexName(slot);
}

}  // namespace

rm::ColorRGB roomKindColour(vb::Integer kind) {
    if (kind < 1 || kind > 22) return {};
    const auto& row = HeyaColTbl[static_cast<std::size_t>(kind - 1)];
    return {row[0] / 255.0f, row[1] / 255.0f, row[2] / 255.0f};
}

void FloorFinish(Assembly& a, vb::Integer kind, const rm::ColorRGB& colour, int vertices) {
    rm::MeshBuilder& slab = *a.b.MBuild;
    if (auto texture = finishTexture(a.b, true, floorTextureName(kind))) {
        slab.setTexture(texture);
        planTextureCoordinates(slab, vertices);
    } else {
        slab.setColorRGB(colour.red, colour.green, colour.blue);
    }
}

}  // namespace model
