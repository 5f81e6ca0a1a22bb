/*
 * Checks how the default font face is chosen from the registry's font-substitute entries, and that
 * the default font takes its face from the system look in force.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gui/system_look.h"
#include "tests/native/scoped_system_look.h"
#include "tests/support/memory_registry.h"

namespace tavorin {
namespace {

using test::MemoryRegistry;

constexpr char kSubstitutes[] = "\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";

TEST(DefaultFontFace, IsTheDialogFacesSubstituteOrMsSansSerifWhereTheSystemNamesNone) {
  struct Case {
    const char* name;
    std::function<void(MemoryRegistry&)> arrange;
    const char* face;
  };
  // Only the value named MS Shell Dlg 2 counts, whether plain or expandable text. The older MS
  // Shell Dlg value alone, an empty value or a DWORD all fall back to MS Sans Serif.
  const Case cases[] = {
      {"substitute", [](MemoryRegistry& r) { r.SetString(kSubstitutes, "MS Shell Dlg 2", "Tahoma"); }, "Tahoma"},
      {"another substitute",
       [](MemoryRegistry& r) {
         r.SetString(kSubstitutes, "MS Shell Dlg", "Arial");
         r.SetString(kSubstitutes, "MS Shell Dlg 2", "Segoe UI", RegistryType::kExpandString);
       },
       "Segoe UI"},
      {"no key", [](MemoryRegistry&) {}, "MS Sans Serif"},
      {"only the older dialog face", [](MemoryRegistry& r) { r.SetString(kSubstitutes, "MS Shell Dlg", "Tahoma"); },
       "MS Sans Serif"},
      {"empty text", [](MemoryRegistry& r) { r.SetString(kSubstitutes, "MS Shell Dlg 2", ""); }, "MS Sans Serif"},
      {"not text", [](MemoryRegistry& r) { r.SetDword(kSubstitutes, "MS Shell Dlg 2", 1); }, "MS Sans Serif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh registry so that values written by an earlier case never reach a
    // later one.
    MemoryRegistry registry;
    c.arrange(registry);
    EXPECT_EQ(DefaultFontFace(registry), c.face);
  }
}

TEST(DefaultFont, IsEightPointsInTheFaceOfTheLookInForce) {
  // The face comes only from the look set for this scope, not from any registry.
  const test::ScopedSystemLook look({.font_face = "Tahoma"});
  const Font font = DefaultFont();
  EXPECT_EQ(font.Name, "Tahoma");
  EXPECT_EQ(font.Height, -11);
  EXPECT_FALSE(font.Bold);
  EXPECT_EQ(font.Color, clWindowText);
}

}  // namespace
}  // namespace tavorin
