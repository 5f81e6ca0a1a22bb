#pragma once
// What the system's settings make of the library's look: whether controls are drawn in a
// visual style, and the face of the default font. Read once when the application starts
// (system_look_win32.h); natively the defaults hold unless a test puts a look in force.

#include <string>

#include "platform/gui/font.h"

namespace tavorin {

class RegistryFactory;

struct SystemLook {
  /// True while the system draws controls in a visual style.
  bool themes_active = true;
  /// The face of the library's default font.
  std::string font_face = "MS Sans Serif";
};

/// The face of the default font: the system's substitute for "MS Shell Dlg 2" in the
/// registry's font substitutes, or "MS Sans Serif" where the system names none.
std::string DefaultFontFace(RegistryFactory& registry);

/// The look in force.
const SystemLook& CurrentSystemLook();
/// Puts `look` in force; controls made afterwards follow it. Returns the look before.
SystemLook SetSystemLook(SystemLook look);

/// The library's default font: 8 points (at 96 pixels per inch) in the default face.
Font DefaultFont();

}  // namespace tavorin
