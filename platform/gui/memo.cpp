/*
 * Holds a memo's lines and settings; each setter, and any change of the lines, reports through
 * Changed.
 */
#include "platform/gui/memo.h"

namespace tavorin {

Memo::Memo() {
  SetTabStop(true);
  SetColor(clWindow);
  lines_.SetOnChange([this] { Changed(ControlChange::kText); });
}

void Memo::SetBorderStyle(TBorderStyle style) {
  border_style_ = style;
  Changed(ControlChange::kContent);
}

void Memo::SetReadOnly(bool on) {
  read_only_ = on;
  Changed(ControlChange::kContent);
}

std::string Memo::Text() const {
  std::string text;
  for (int i = 0; i < lines_.Count(); ++i) {
    // Separators go only between lines: no lines give an empty text, one line just itself.
    if (i > 0) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

}  // namespace tavorin
