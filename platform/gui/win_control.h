#pragma once
// A windowed control: the parent of other controls, a stop in the tab order and a holder of
// the keyboard focus. On Windows a peer makes it a real window: the peer creates the window,
// turns its messages into calls of the control's input methods and follows its changes.
// Natively a control has no peer and tests call the input methods themselves.

#include <memory>
#include <vector>

#include "platform/gui/control.h"

namespace tavorin {

/// The window that shows a windowed control.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  /// The control's `what` changed: the window follows it.
  virtual void Changed(ControlChange what) = 0;
  /// Marks `rect`, in the control's client coordinates, for repainting.
  virtual void Invalidate(const Rect& rect) = 0;
  /// Gives the window the keyboard focus.
  virtual void SetFocus() = 0;
};

class WinControl : public Control {
 public:
  WinControl() = default;
  /// Destroys the window and leaves the children without a parent.
  ~WinControl() override;

  bool Windowed() const override { return true; }
  /// The controls placed on this one, back to front.
  const std::vector<Control*>& Controls() const { return controls_; }

  /// Its place in its siblings' tab order, from 0.
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int tab_order) { tab_order_ = tab_order; }
  /// Whether Tab stops at this control.
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool tab_stop) { tab_stop_ = tab_stop; }

  /// True while the control's window holds the keyboard focus.
  bool Focused() const { return focused_; }
  /// True while the control is its form's active control, whether or not the form is active.
  bool IsActiveControl() const;
  /// Moves the keyboard focus here.
  void SetFocus();
  /// The control that last took the focus among this one's descendants (used on a form).
  WinControl* ActiveControl() const { return active_control_; }
  /// The topmost parent: the form.
  WinControl& Root();
  /// The next control that Tab (forward) or Shift+Tab reaches from `current`, within this
  /// one, visible and in tab order; nullptr when there is none.
  WinControl* FindNextControl(WinControl* current, bool forward);

  /// Runs when the focus moves onto this control from another control of the form.
  NotifyEvent OnEnter;
  /// Runs when the focus moves from this control to another control of the form.
  NotifyEvent OnExit;

  /// Marks `rect`, in client coordinates, for repainting; nothing without a window.
  void InvalidateRect(const Rect& rect);
  /// The area of the client rectangle that aligned children fill.
  virtual Rect DisplayRect() const { return ClientRect(); }
  /// Places the aligned children again.
  void AlignControls();

  /// Paints the background in the control's colour and the windowless children over it,
  /// back to front.
  virtual void PaintWindow(Canvas& canvas);

  // Input methods: the peer calls them for its window's messages.
  /// The window got the keyboard focus.
  void FocusGained();
  /// The window lost the keyboard focus.
  void FocusLost();
  /// The mouse moved to `point` (client coordinates) over the window.
  void MouseMoved(Point point);
  /// The mouse left the window.
  void MouseLeftWindow();
  /// The left button went down at `point`; a press and release on the same windowless child
  /// clicks it.
  void MousePressed(Point point);
  /// The left button went up at `point`.
  void MouseReleased(Point point);

  /// Creates the windows of this control and of its windowed descendants.
  void CreateHandle();
  /// True once the control has its window.
  bool HandleAllocated() const { return peer_ != nullptr; }
  /// The window's peer; nullptr without a window.
  WindowPeer* Peer() const { return peer_.get(); }

 protected:
  void Changed(ControlChange what) override;
  void ParentFontChanged() override;
  /// The keyboard focus came (true) or went (false).
  virtual void FocusChanged(bool /*focused*/) {}

 private:
  friend class Control;

  /// The window of this kind of control; none natively.
  virtual std::unique_ptr<WindowPeer> CreatePeer();
  Control* ControlAt(Point point) const;
  void SetActiveControl(WinControl* control);
  void RemoveControl(Control* control);
  void CollectTabStops(std::vector<WinControl*>& stops);

  std::vector<Control*> controls_;
  std::unique_ptr<WindowPeer> peer_;
  int tab_order_ = 0;
  bool tab_stop_ = false;
  bool focused_ = false;
  WinControl* active_control_ = nullptr;
  Control* hovered_ = nullptr;
  Control* pressed_ = nullptr;
};

}  // namespace tavorin
