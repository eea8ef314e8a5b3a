#include "viewer/SystemColors.h"

#include <array>

namespace {

struct Source {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup Act = QPalette::Active;
constexpr QPalette::ColorGroup Ina = QPalette::Inactive;
constexpr QPalette::ColorGroup Dis = QPalette::Disabled;

// Index 25 has no colour of its own; it is read as the window colour.
constexpr std::array<Source, 31> Sources{{
    {Act, QPalette::Midlight},         // 0 scroll bar
    {Act, QPalette::Dark},             // 1 desktop
    {Act, QPalette::Highlight},        // 2 active caption
    {Ina, QPalette::Highlight},        // 3 inactive caption
    {Act, QPalette::Window},           // 4 menu
    {Act, QPalette::Base},             // 5 window
    {Act, QPalette::Shadow},           // 6 window frame
    {Act, QPalette::WindowText},       // 7 menu text
    {Act, QPalette::Text},             // 8 window text
    {Act, QPalette::HighlightedText},  // 9 caption text
    {Act, QPalette::Window},           // 10 active border
    {Ina, QPalette::Window},           // 11 inactive border
    {Act, QPalette::Dark},             // 12 application workspace
    {Act, QPalette::Highlight},        // 13 highlight
    {Act, QPalette::HighlightedText},  // 14 highlighted text
    {Act, QPalette::Button},           // 15 button face
    {Act, QPalette::Dark},             // 16 button shadow
    {Dis, QPalette::Text},             // 17 grey text
    {Act, QPalette::ButtonText},       // 18 button text
    {Ina, QPalette::HighlightedText},  // 19 inactive caption text
    {Act, QPalette::Light},            // 20 button highlight
    {Act, QPalette::Shadow},           // 21 3D dark shadow
    {Act, QPalette::Midlight},         // 22 3D light
    {Act, QPalette::ToolTipText},      // 23 tool tip text
    {Act, QPalette::ToolTipBase},      // 24 tool tip background
    {Act, QPalette::Window},           // 25
    {Act, QPalette::Link},             // 26 hot-tracked item
    {Act, QPalette::Highlight},        // 27 active caption gradient
    {Ina, QPalette::Highlight},        // 28 inactive caption gradient
    {Act, QPalette::Highlight},        // 29 menu highlight
    {Act, QPalette::Window},           // 30 menu bar
}};

}  // namespace

std::uint32_t systemColorValue(const QPalette& palette, int index) {
    if (index < 0 || index >= static_cast<int>(Sources.size())) return 0;
    const Source& source = Sources[static_cast<std::size_t>(index)];
    const QColor c = palette.color(source.group, source.role);
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}
