/*
 * Keeps a label's size and painting in step with its caption and font: each text or font change
 * goes through Changed, which refits the size while auto-size is on, and a colour of its own ends
 * the fill in the parent's colour.
 */
#include "platform/gui/label.h"

#include <utility>

#include "platform/gui/system_look.h"
#include "platform/gui/text_measurer.h"
#include "platform/gui/win_control.h"
#include "platform/system/exception_router.h"

namespace tavorin {

Label::Label() : transparent_(CurrentSystemLook().themes_active) {}

void Label::SetCaption(std::string caption) {
  // An equal caption returns here, so no refit or repaint follows.
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed(ControlChange::kText);
}

void Label::SetAutoSize(bool on) {
  auto_size_ = on;
  AdjustSize();
}

void Label::SetTransparent(bool on) {
  transparent_ = on;
  Invalidate();
}

void Label::Paint(Canvas& canvas) {
  if (!transparent_) {
    canvas.SetBrushColor(parent_color_ && Parent() != nullptr ? Parent()->Color() : Color());
    canvas.FillRect(BoundsRect());
  }
  canvas.SetFont(GetFont());
  canvas.PaintText(BoundsRect(), caption_);
}

void Label::MouseEntered() { RunEvent(OnMouseEnter, *this); }
void Label::MouseLeft() { RunEvent(OnMouseLeave, *this); }
void Label::Clicked() { RunEvent(OnClick, *this); }

void Label::Changed(ControlChange what) {
  if (what == ControlChange::kColor) parent_color_ = false;
  if (what == ControlChange::kText || what == ControlChange::kFont) AdjustSize();
  Control::Changed(what);
}

void Label::AdjustSize() {
  TextMeasurer* measurer = CurrentTextMeasurer();
  // With auto-size off or no text measurer in place, the size stays as it is.
  if (!auto_size_ || measurer == nullptr) return;
  const Size size = measurer->TextExtent(GetFont(), caption_);
  SetSize(size.Width, size.Height);
}

}  // namespace tavorin
