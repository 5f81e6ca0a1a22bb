#pragma once
// A top-level window: caption, client size, placement, the default button and the keys that
// move the focus.

#include <functional>
#include <string>

#include "platform/gui/bitmap_button.h"
#include "platform/gui/win_control.h"

namespace tavorin {

/// poDesigned: where the window is placed; poScreenCenter: centred on the screen when shown.
enum TPosition { poDesigned, poScreenCenter };

/// The keys a form handles before the focused control.
enum class DialogKey { kReturn, kTab, kShiftTab, kCtrlTab, kCtrlShiftTab };

class Form : public WinControl {
 public:
  /// Snapping distance of ScreenSnap, in pixels.
  static constexpr int kSnapBuffer = 10;

  Form();
  /// Destroys the components it owns while it is still whole.
  ~Form() override;

  /// The text of the window's title bar.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  /// The client area's size; the window's frame comes around it.
  void SetClientSize(int width, int height) { SetSize(width, height); }
  /// The client area's width.
  int ClientWidth() const { return Width(); }
  /// The client area's height.
  int ClientHeight() const { return Height(); }
  /// Where the window is placed when it first shows.
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  /// While on, a dragged window snaps to the work area's edges within kSnapBuffer pixels.
  bool ScreenSnap() const { return screen_snap_; }
  void SetScreenSnap(bool on) { screen_snap_ = on; }
  /// The program's icon resource that the window shows; 0 for the system's default.
  int IconResource() const { return icon_resource_; }
  /// The window and the taskbar button show the icon resource `resource_id`.
  void SetIconResource(int resource_id);

  /// Runs when the window is about to become visible, before it is placed and drawn.
  NotifyEvent OnShow;
  /// Makes the window visible; runs OnShow first when it was hidden. An exception of OnShow
  /// is handed to the event exception handler and the window shows all the same.
  void Show();
  /// Hides the window and tells whoever asked (SetOnClosed).
  void Close();
  /// Called after Close; the application ends its loop when its main form closes.
  void SetOnClosed(std::function<void()> on_closed) { on_closed_ = std::move(on_closed); }

  /// The default button that Enter clicks now: the one whose Default is on and that shows,
  /// unless another button is the active control; nullptr when Enter clicks none.
  BitmapButton* DefaultButton();
  /// Input method for Enter, Tab and Ctrl+Tab (with or without Shift); true when the form
  /// used the key, false when it belongs to the focused control.
  bool DialogKeyPressed(DialogKey key);

 private:
#ifdef _WIN32
  std::unique_ptr<WindowPeer> CreatePeer() override;
#endif

  std::string caption_;
  TPosition position_ = poDesigned;
  bool screen_snap_ = false;
  int icon_resource_ = 0;
  std::function<void()> on_closed_;
};

/// Where a window dragged to `window` ends up: each edge that comes within `distance` pixels
/// of the same edge of `work_area` lies on it, the left and top edges first; the size stays.
Rect SnapToEdges(const Rect& window, const Rect& work_area, int distance);

}  // namespace tavorin
