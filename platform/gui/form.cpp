/*
 * Implements the platform-independent part of Form: showing and closing, finding the button that
 * Enter clicks, handling the dialog keys, and the edge-snapping arithmetic. Show runs OnShow
 * through RunEvent before SetVisible, so a throwing handler cannot keep the window hidden.
 * DialogKeyPressed searches the control tree downward for a default button and the parent chain
 * upward for a page control. SnapToEdges is a pure function that the Win32 peer calls while a
 * window is dragged.
 */
#include "platform/gui/form.h"

#include <cstdlib>
#include <utility>

#include "platform/gui/page_control.h"
#include "platform/system/exception_router.h"

namespace tavorin {
namespace {

// Depth-first search in Controls() order, where the first visible windowed default button wins. A
// hidden or windowless control is skipped together with everything under it, and the Windowed()
// check is what makes the static_cast to WinControl hold.
BitmapButton* FindDefaultButton(WinControl& parent) {
  for (Control* control : parent.Controls()) {
    if (!control->Windowed() || !control->Visible()) continue;
    auto* child = static_cast<WinControl*>(control);
    if (auto* button = dynamic_cast<BitmapButton*>(child); button != nullptr && button->Default()) return button;
    if (BitmapButton* found = FindDefaultButton(*child)) return found;
  }
  return nullptr;
}

// Starts at the control itself and then climbs its parents; a nullptr start returns nullptr.
PageControl* EnclosingPageControl(WinControl* control) {
  for (; control != nullptr; control = control->Parent()) {
    if (auto* pages = dynamic_cast<PageControl*>(control)) return pages;
  }
  return nullptr;
}

}  // namespace

// A form starts hidden, so its first Show does not return early and does run OnShow.
Form::Form() {
  SetVisible(false);
  Font font;
  font.Name = "Tahoma";
  SetFont(font);
}

Form::~Form() { DestroyComponents(); }

void Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Changed(ControlChange::kText);
}

void Form::SetIconResource(int resource_id) {
  icon_resource_ = resource_id;
  Changed(ControlChange::kContent);
}

void Form::Show() {
  if (Visible()) return;
  RunEvent(OnShow, *this);
  SetVisible(true);
}

// The callback runs after hiding, so it already sees the form invisible; an empty callback is
// skipped.
void Form::Close() {
  SetVisible(false);
  if (on_closed_) on_closed_();
}

BitmapButton* Form::DefaultButton() {
  // A focused button that is not the default owns Enter, so no default button is searched for. A
  // focused default button falls through to the tree search.
  if (auto* focused = dynamic_cast<BitmapButton*>(ActiveControl()); focused != nullptr && !focused->Default()) {
    return nullptr;
  }
  return FindDefaultButton(*this);
}

bool Form::DialogKeyPressed(DialogKey key) {
  switch (key) {
    case DialogKey::kReturn: {
      // A focused button takes Enter itself, as Space.
      if (auto* focused = dynamic_cast<BitmapButton*>(ActiveControl()); focused != nullptr) {
        focused->Click();
        return true;
      }
      // Reached only when no button has the focus.
      BitmapButton* button = DefaultButton();
      if (button == nullptr) return false;
      button->Click();
      return true;
    }
    case DialogKey::kTab:
    case DialogKey::kShiftTab:
      // Tab is reported as used even when no next control exists, so it never reaches the focused
      // control.
      if (WinControl* next = FindNextControl(ActiveControl(), key == DialogKey::kTab)) next->SetFocus();
      return true;
    case DialogKey::kCtrlTab:
    case DialogKey::kCtrlShiftTab: {
      // Without an enclosing page control, Ctrl+Tab is left to the focused control.
      PageControl* pages = EnclosingPageControl(ActiveControl());
      if (pages == nullptr) return false;
      pages->SelectNextPage(key == DialogKey::kCtrlTab);
      return true;
    }
  }
  return false;
}

// Example: window {5,100,405,400}, work area {0,0,1920,1040} and distance 10. |5-0|=5 gives dx=-5,
// while the top and bottom are both more than 10 away, so dy=0 and the result is {0,100,400,400}.
Rect SnapToEdges(const Rect& window, const Rect& work_area, int distance) {
  int dx = 0;
  int dy = 0;
  if (std::abs(window.Left - work_area.Left) <= distance) {
    dx = work_area.Left - window.Left;
  } else if (std::abs(window.Right - work_area.Right) <= distance) {
    dx = work_area.Right - window.Right;
  }
  if (std::abs(window.Top - work_area.Top) <= distance) {
    dy = work_area.Top - window.Top;
  } else if (std::abs(window.Bottom - work_area.Bottom) <= distance) {
    dy = work_area.Bottom - window.Bottom;
  }
  return {window.Left + dx, window.Top + dy, window.Right + dx, window.Bottom + dy};
}

}  // namespace tavorin
