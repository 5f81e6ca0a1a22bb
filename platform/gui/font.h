#pragma once
// A control's font as the designed forms give it.

#include <string>

#include "platform/gui/color.h"

namespace tavorin {

struct Font {
  std::string Name = "MS Shell Dlg 2";  // the system maps it to its dialog face
  int Height = -11;                      // negative: the character height in pixels
  TColor Color = clWindowText;
  int Charset = 1;  // DEFAULT_CHARSET
  bool Bold = false;
  bool Underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace tavorin
