/*
 * Keeps the button's caption, glyph and default flag, reporting each change through Changed so a
 * peer can follow, and runs OnClick through RunEvent when Click is called.
 */
#include "platform/gui/bitmap_button.h"

#include <utility>

#include "platform/gui/event_exception.h"

namespace tavorin {

BitmapButton::BitmapButton() { SetTabStop(true); }

void BitmapButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Changed(ControlChange::kText);
}

void BitmapButton::SetGlyph(Bitmap glyph) {
  glyph_ = std::move(glyph);
  Changed(ControlChange::kContent);
}

void BitmapButton::SetDefault(bool on) {
  default_ = on;
  Changed(ControlChange::kContent);
}

void BitmapButton::Click() { RunEvent(OnClick, *this); }

}  // namespace tavorin
