/*
 * Keeps a control's place, visibility, parent, font, colour and alignment. Most setters store the
 * value and then either report a ControlChange or have the parent align its children again. A
 * windowless control asks its parent to repaint its old place before a change, and the base
 * Changed repaints the new one, so both places are redrawn.
 */
#include "platform/gui/control.h"

#include <algorithm>

#include "platform/gui/win_control.h"

namespace tavorin {

Control::~Control() { SetParent(nullptr); }

void Control::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become zero, so Right and Bottom never lie left of or above the edges; e.g.
  // width -5 at left 10 gives Right 10.
  const Rect bounds{left, top, left + std::max(width, 0), top + std::max(height, 0)};
  if (bounds == bounds_) return;
  if (!Windowed()) Invalidate();
  bounds_ = bounds;
  Changed(ControlChange::kBounds);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  if (!Windowed()) Invalidate();
  visible_ = visible;
  Changed(ControlChange::kVisible);
}

bool Control::Showing() const {
  for (const Control* control = this; control != nullptr; control = control->parent_) {
    if (!control->visible_) return false;
  }
  return true;
}

void Control::SetParent(WinControl* parent) {
  if (parent == parent_) return;
  if (parent_ != nullptr) {
    // Repainted while parent_ still points at the old parent, so the old place there is redrawn.
    if (!Windowed()) Invalidate();
    parent_->RemoveControl(this);
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->controls_.push_back(this);
    if (parent_font_) ParentFontChanged();
    if (align_ != alNone) parent_->AlignControls();
    if (!Windowed()) Invalidate();
  }
}

const Font& Control::GetFont() const {
  // Inherited from the parent only while no font of its own was set and a parent exists.
  if (parent_font_ && parent_ != nullptr) return parent_->GetFont();
  return font_;
}

void Control::SetFont(const Font& font) {
  parent_font_ = false;
  font_ = font;
  Changed(ControlChange::kFont);
}

void Control::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed(ControlChange::kColor);
}

void Control::SetAlign(TAlign align) {
  align_ = align;
  if (parent_ != nullptr) parent_->AlignControls();
}

void Control::SetAlignWithMargins(bool on) {
  align_with_margins_ = on;
  if (parent_ != nullptr) parent_->AlignControls();
}

void Control::SetMargins(const tavorin::Margins& margins) {
  margins_ = margins;
  if (parent_ != nullptr) parent_->AlignControls();
}

void Control::Paint(Canvas& /*canvas*/) {}

void Control::Invalidate() {
  if (Windowed()) {
    static_cast<WinControl*>(this)->InvalidateRect(ClientRect());
  } else if (parent_ != nullptr) {
    parent_->InvalidateRect(bounds_);
  }
}

void Control::Changed(ControlChange /*what*/) { Invalidate(); }

void Control::ParentFontChanged() {
  if (parent_font_) Changed(ControlChange::kFont);
}

}  // namespace tavorin
