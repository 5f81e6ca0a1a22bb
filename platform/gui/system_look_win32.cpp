/*
 * Reads the live system: IsThemeActive for visual styles, and the real registry for the font face.
 */
#include "platform/gui/system_look_win32.h"

#include <windows.h>

#include <uxtheme.h>

#include "platform/system/registry_win32.h"

namespace tavorin {

SystemLook ReadSystemLook() {
  Win32Registry registry;
  SystemLook look;
  look.themes_active = IsThemeActive() != FALSE;
  look.font_face = DefaultFontFace(registry);
  return look;
}

}  // namespace tavorin
