/*
 * Manages a windowed control's children, focus, tab order, alignment, and the mouse routing to
 * windowless children. The active control is recorded only on the root of the parent chain. Each
 * lookup walks up to the root, and destroying or removing a control clears that record. Without a
 * peer, SetFocus copies the system's focus sequence; with one, the peer's window does the work.
 * Hit tests look only at visible windowless children, and the last one in controls_ wins.
 * CreateHandle creates peers from the top down through the windowed children.
 */
#include "platform/gui/win_control.h"

#include <algorithm>

namespace tavorin {

WinControl::~WinControl() {
  // The peer goes first, while the children are still attached.
  peer_.reset();
  // Children are detached here, not destroyed: only each one's parent_ is cleared.
  for (Control* control : controls_) control->parent_ = nullptr;
  controls_.clear();
  WinControl& root = Root();
  // The root must not keep pointing at this control once it is gone.
  if (root.active_control_ == this) root.active_control_ = nullptr;
}

bool WinControl::IsActiveControl() const {
  const WinControl* root = this;
  while (root->Parent() != nullptr) root = root->Parent();
  return root->active_control_ == this;
}

void WinControl::SetFocus() {
  if (peer_) {
    peer_->SetFocus();
    return;
  }
  // No window: do what the system does for one, the loser first.
  WinControl& root = Root();
  // A control that is already active and focused gets no events.
  if (root.active_control_ == this && focused_) return;
  // The old holder loses the focus before this control gains it, as the system orders the two.
  if (root.active_control_ != nullptr && root.active_control_->focused_) root.active_control_->FocusLost();
  FocusGained();
}

WinControl& WinControl::Root() {
  WinControl* root = this;
  while (root->Parent() != nullptr) root = root->Parent();
  return *root;
}

void WinControl::CollectTabStops(std::vector<WinControl*>& stops) {
  std::vector<WinControl*> children;
  for (Control* control : controls_) {
    // Only visible windowed children count; the cast relies on Windowed() marking WinControls.
    if (control->Windowed() && control->Visible()) children.push_back(static_cast<WinControl*>(control));
  }
  // stable_sort keeps children with equal tab_order_ in the order they were added.
  std::stable_sort(children.begin(), children.end(),
                   [](const WinControl* a, const WinControl* b) { return a->tab_order_ < b->tab_order_; });
  for (WinControl* child : children) {
    if (child->tab_stop_) stops.push_back(child);
    // Depth first: a child comes before its descendants, and children of a container that is not a
    // tab stop are still collected.
    child->CollectTabStops(stops);
  }
}

WinControl* WinControl::FindNextControl(WinControl* current, bool forward) {
  std::vector<WinControl*> stops;
  CollectTabStops(stops);
  if (stops.empty()) return nullptr;
  const auto found = std::find(stops.begin(), stops.end(), current);
  // When current is not a stop, or is null, moving forward starts at the first stop and moving
  // backward at the last.
  if (found == stops.end()) return forward ? stops.front() : stops.back();
  const auto index = static_cast<size_t>(found - stops.begin());
  const size_t count = stops.size();
  // With 3 stops, forward from index 2 gives 0, and backward from 0 gives (0 + 3 - 1) % 3 = 2.
  return stops[forward ? (index + 1) % count : (index + count - 1) % count];
}

void WinControl::InvalidateRect(const Rect& rect) {
  // Without a peer the invalidation is dropped.
  if (peer_) peer_->Invalidate(rect);
}

void WinControl::AlignControls() {
  const Rect area = DisplayRect();
  for (Control* control : controls_) {
    // Only alClient children are placed here; all other children keep their bounds.
    if (control->Align() != alClient) continue;
    Rect place = area;
    if (control->AlignWithMargins()) {
      const tavorin::Margins& margins = control->GetMargins();
      // Margins shrink each side: area 0, 0, 100, 50 with margins of 4 gives 4, 4, 96, 46, which
      // is set as width 92 and height 42.
      place = {area.Left + margins.Left, area.Top + margins.Top, area.Right - margins.Right,
               area.Bottom - margins.Bottom};
    }
    control->SetBounds(place.Left, place.Top, place.Width(), place.Height());
  }
}

void WinControl::PaintWindow(Canvas& canvas) {
  canvas.SetBrushColor(Color());
  // The background comes first, then the windowless children in list order, so later children
  // paint over earlier ones.
  canvas.FillRect(ClientRect());
  for (Control* control : controls_) {
    if (!control->Windowed() && control->Visible()) control->Paint(canvas);
  }
}

void WinControl::FocusGained() {
  // focused_ is set before OnEnter runs through SetActiveControl, and before FocusChanged.
  focused_ = true;
  SetActiveControl(this);
  FocusChanged(true);
}

void WinControl::FocusLost() {
  focused_ = false;
  FocusChanged(false);
}

void WinControl::SetActiveControl(WinControl* control) {
  WinControl& root = Root();
  WinControl* previous = root.active_control_;
  // The same control again raises no events.
  if (previous == control) return;
  root.active_control_ = control;
  // The record changes before either handler runs, and OnExit runs before OnEnter.
  if (previous != nullptr && previous->OnExit) previous->OnExit(*previous);
  if (control != nullptr && control->OnEnter) control->OnEnter(*control);
}

Control* WinControl::ControlAt(Point point) const {
  // Children are searched in reverse, matching the paint order, so the child painted on top is
  // hit.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* control = *it;
    if (!control->Windowed() && control->Visible() && control->BoundsRect().Contains(point)) return control;
  }
  return nullptr;
}

void WinControl::MouseMoved(Point point) {
  Control* under = ControlAt(point);
  // Staying over the same child raises nothing; otherwise the old child hears it was left before
  // the new one hears it was entered.
  if (under == hovered_) return;
  Control* left = hovered_;
  hovered_ = under;
  if (left != nullptr) left->MouseLeft();
  if (under != nullptr) under->MouseEntered();
}

void WinControl::MouseLeftWindow() {
  Control* left = hovered_;
  hovered_ = nullptr;
  if (left != nullptr) left->MouseLeft();
}

void WinControl::MousePressed(Point point) { pressed_ = ControlAt(point); }

void WinControl::MouseReleased(Point point) {
  Control* pressed = pressed_;
  pressed_ = nullptr;
  // pressed_ is cleared first; a click fires only if the release lands on the child that was
  // pressed.
  if (pressed != nullptr && pressed == ControlAt(point)) pressed->Clicked();
}

void WinControl::CreateHandle() {
  // An existing peer is kept, but the children are still visited, so a second call creates only
  // the peers that are missing.
  if (!peer_) peer_ = CreatePeer();
  for (Control* control : controls_) {
    if (control->Windowed()) static_cast<WinControl*>(control)->CreateHandle();
  }
}

void WinControl::Changed(ControlChange what) {
  // Children are aligned before the peer hears of the new bounds.
  if (what == ControlChange::kBounds) AlignControls();
  if (peer_) peer_->Changed(what);
  if (what == ControlChange::kFont) {
    // Each child that follows its parent's font passes the change on through its own Changed,
    // which carries it down the tree.
    for (Control* control : controls_) control->ParentFontChanged();
  }
}

void WinControl::ParentFontChanged() {
  // A control with its own font stops the change here.
  if (!parent_font_) return;
  Changed(ControlChange::kFont);
}

// The base class creates no window; subclasses that have one override this.
std::unique_ptr<WindowPeer> WinControl::CreatePeer() { return nullptr; }

void WinControl::RemoveControl(Control* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  // Clearing these keeps the mouse methods from pointing at the removed control.
  if (hovered_ == control) hovered_ = nullptr;
  if (pressed_ == control) pressed_ = nullptr;
  WinControl& root = Root();
  if (root.active_control_ == control) root.active_control_ = nullptr;
}

}  // namespace tavorin
