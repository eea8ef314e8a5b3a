#include "elements/PanelFinish.h"

#include <array>
#include <optional>
#include <string>

#include "elements/ElementMesh.h"
#include "scene/ModelBuild.h"
#include "shell/Codes.h"
#include "shell/Shared.h"

namespace {

using vb::Integer;

constexpr int EntranceSwitch = 13;
constexpr int ExteriorPanelSwitch = 14;
constexpr int InteriorPanelSwitch = 15;
constexpr int FirstExteriorPanelSlot = 112;
constexpr int PanelVertexCount = 8;

// PanelRow: the tall, middle or low picture of an exterior panel kind.
Integer panelRow(Integer height) {
    if (height >= 1800) return 0;
    if (height >= 900) return 1;
    return 2;
}

struct PanelSlot {
    std::optional<int> requiredSwitch;
    std::optional<int> slot;  // none: no picture
};

PanelSlot panelSlot(Integer side, Integer code, Integer height) {
    if (side != 0) {
        if (code >= FitCode::InteriorFirst && code <= FitCode::InteriorLast) return {InteriorPanelSwitch, code + 12};
        return {std::nullopt, std::nullopt};
    }
    if (code >= FitCode::EntranceFirst && code <= FitCode::EntranceLast) return {EntranceSwitch, code + 12};
    // Panel numbers past the kinds (one sash, five and more, FitCode 99, negative
    // codes) reach no slot of the table: such a panel has no picture.
    const int slot = 3 * (code - 1) + FirstExteriorPanelSlot + panelRow(height);
    const vb::Table<std::string, 1>& names = shared().TexName;
    if (slot < names.lower() || slot > names.upper()) return {ExteriorPanelSwitch, std::nullopt};
    return {ExteriorPanelSwitch, slot};
}

// The picture once over the panel: u from corners 0 and 3 to corners 1 and 2,
// v from the top edge to the bottom edge.
void stretchPicture(rm::MeshBuilder& panel, bool mirrored) {
    struct Coordinates {
        int vertex;
        float u, v;
    };
    static constexpr std::array<Coordinates, 8> plain{{
        {3, 1, 1}, {2, 1, 0}, {0, 0, 0}, {1, 0, 1}, {7, 0, 1}, {6, 0, 0}, {4, 1, 0}, {5, 1, 1},
    }};
    for (const Coordinates& c : plain) panel.setTextureCoordinates(c.vertex, mirrored ? 1 - c.u : c.u, c.v);
}

}  // namespace

void TAtext(ModelBuild& b, Integer TGA1, Integer A2, Integer A3, Integer A4) {
    const Shared& s = shared();
    const PanelSlot picked = panelSlot(TGA1, A2, A3);
    if (picked.requiredSwitch && s.TexOn(*picked.requiredSwitch) == 0) return;
    const std::string name = picked.slot ? s.TexName(*picked.slot) : std::string();
    const std::shared_ptr<rm::Texture> texture = elements::loadPartTexture(b, name);
    if (!texture) {
        elements::glassColour(b, elements::PlainGlassRow, elements::PlainOpacity);
        return;
    }
    elements::glassColour(b, elements::PictureGlassRow, elements::PictureOpacity);
    b.MBuild->setTexture(texture);
    if (elements::hasVertices(*b.MBuild, PanelVertexCount)) stretchPicture(*b.MBuild, A4 != 0);
}
