/*
 * Keeps the look in force in one variable at file scope and reads the default font's face from the
 * registry's font substitutes.
 */
#include "platform/gui/system_look.h"

#include <memory>
#include <utility>

#include "platform/system/registry.h"

namespace tavorin {
namespace {

constexpr char kFontSubstitutesKey[] = "\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";
constexpr char kDialogFace[] = "MS Shell Dlg 2";

SystemLook current_look;

}  // namespace

std::string DefaultFontFace(RegistryFactory& registry) {
  // The fallback comes from a default SystemLook, so the default face is written in one place
  // only.
  const std::string fallback = SystemLook{}.font_face;
  std::unique_ptr<Registry> key = registry.Open(kKeyRead);
  // A missing substitutes key gives the fallback.
  if (!key->OpenKeyReadOnly(kFontSubstitutesKey)) return fallback;
  try {
    std::string face = key->ReadString(kDialogFace);
    // An empty value is treated as naming no face.
    return face.empty() ? fallback : face;
  } catch (const RegistryError&) {
    // A value that is no text names no face; the window comes up all the same.
    return fallback;
  }
}

const SystemLook& CurrentSystemLook() { return current_look; }

// The look before is returned, so a test can put it back when it is done.
SystemLook SetSystemLook(SystemLook look) { return std::exchange(current_look, std::move(look)); }

Font DefaultFont() {
  Font font;
  font.Name = current_look.font_face;
  return font;
}

}  // namespace tavorin
