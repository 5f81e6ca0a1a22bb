#pragma once
// Colours as the designed forms give them: 0x00BBGGRR for a plain colour, or 0xFF000000 plus a
// GetSysColor index for one of the system's colours, resolved when it is painted.

#include <cstdint>

namespace tavorin {

using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = 0xFF000005;      // COLOR_WINDOW
inline constexpr TColor clWindowText = 0xFF000008;  // COLOR_WINDOWTEXT
inline constexpr TColor clBtnFace = 0xFF00000F;     // COLOR_BTNFACE

/// True for a colour that names one of the system's colours.
constexpr bool IsSystemColor(TColor color) { return (color & 0xFF000000) == 0xFF000000; }
/// The GetSysColor index of a system colour.
constexpr int SystemColorIndex(TColor color) { return static_cast<int>(color & 0xFF); }

}  // namespace tavorin
