/*
 * Fills the About page: the version label from the program's fixed file version, a link that opens
 * the maker's web page through the shell, and the link's colour, which changes as the mouse enters
 * and leaves it.
 */
#include <cstdio>

#include "editor/Unit1.h"
#include "editor/resources/maker.h"
#include "platform/system/shell.h"
#include "platform/system/version_info.h"

namespace tavorin {

void TForm1::ShowAppVersion() {
  const std::optional<FixedFileVersion> version = env_.versions.FileVersion(env_.program_path);
  if (!version) return;
  // Four 16-bit numbers: at most 33 characters, the line feed included.
  char text[34];
  // The high 16 bits of ms give the first number and its low 16 bits the second; ls gives the
  // third and fourth the same way, so ms 0x00010002 starts the text with "1.2".
  std::snprintf(text, sizeof text, "Version: %d.%d.%d.%d\n", static_cast<int>(version->ms >> 16),
                static_cast<int>(version->ms & 0xFFFF), static_cast<int>(version->ls >> 16),
                static_cast<int>(version->ls & 0xFFFF));
  LabelAppVersion.SetCaption(text);
}

void TForm1::LabelAppWebPageClick(Component&) { env_.shell.Open(TAVORIN_MAKER_WEB_PAGE); }

void TForm1::LabelAppWebPageMouseEnter(Component&) {
  Font font = LabelAppWebPage.GetFont();
  font.Color = clBlue;
  LabelAppWebPage.SetFont(font);
}

void TForm1::LabelAppWebPageMouseLeave(Component&) {
  Font font = LabelAppWebPage.GetFont();
  font.Color = clWindowText;
  LabelAppWebPage.SetFont(font);
}

}  // namespace tavorin
