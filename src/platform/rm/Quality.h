#pragma once

// Quality: the render-quality bits a device takes, as the builders pass them.
//   shading: Flat 0, Gouraud 1, Phong 2 (drawn as Gouraud)    mask 0x07
//   lighting: LightOff 0, LightOn 8                           mask 0x38
//   fill: Points 0, Wireframe 64, Solid 128 (all drawn solid)  mask 0x1C0
//   Gouraud = 137 (what the scene support sets), Flat = 136
//   TextureQuality: Nearest 0, Linear 1 (bilinear); the mipmap kinds 2..5 are
//   drawn as Nearest (2) or Linear (3, 4, 5)

#include <cstdint>

namespace rm::quality {
inline constexpr std::uint32_t ShadeFlat = 0;
inline constexpr std::uint32_t ShadeGouraud = 1;
inline constexpr std::uint32_t ShadePhong = 2;
inline constexpr std::uint32_t ShadeMask = 0x07;
inline constexpr std::uint32_t LightOff = 0;
inline constexpr std::uint32_t LightOn = 8;
inline constexpr std::uint32_t LightMask = 0x38;
inline constexpr std::uint32_t FillPoints = 0;
inline constexpr std::uint32_t FillWireframe = 64;
inline constexpr std::uint32_t FillSolid = 128;
inline constexpr std::uint32_t FillMask = 0x1C0;
inline constexpr std::uint32_t Gouraud = ShadeGouraud | LightOn | FillSolid;  // 137
inline constexpr std::uint32_t Flat = ShadeFlat | LightOn | FillSolid;        // 136
}  // namespace rm::quality

namespace rm::texture_quality {
inline constexpr int Nearest = 0;
inline constexpr int Linear = 1;
inline constexpr int MipNearest = 2;
inline constexpr int MipLinear = 3;
inline constexpr int LinearMipNearest = 4;
inline constexpr int LinearMipLinear = 5;
// True when the kind is drawn with bilinear filtering.
inline bool isBilinear(int kind) { return kind == Linear || kind == MipLinear || kind == LinearMipNearest || kind == LinearMipLinear; }
}  // namespace rm::texture_quality
