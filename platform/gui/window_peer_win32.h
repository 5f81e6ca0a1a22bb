#pragma once
// The Win32 side of a windowed control: its window, the messages that become the control's
// input, and the changes of the control that the window follows. System controls (combo box,
// button, edit, tab control) are subclassed; the library's own controls have window classes of
// their own on one window procedure: forms and pages share one, the string grid has another.
// No exception leaves a window procedure: each goes to HandleCurrentException.
// Windows builds only.

#include <windows.h>

#include "platform/gui/win_control.h"
#include "platform/system/scoped_handle_win32.h"

namespace tavorin {

class Win32Peer : public WindowPeer {
 public:
  explicit Win32Peer(WinControl& control) : control_(control) {}
  ~Win32Peer() override;
  Win32Peer(const Win32Peer&) = delete;
  Win32Peer& operator=(const Win32Peer&) = delete;

  HWND Window() const { return window_.Get(); }
  /// The control the window shows.
  WinControl& Control() const { return control_; }
  /// The peer of `window`; nullptr for a window of no peer.
  static Win32Peer* FromWindow(HWND window);
  /// The window of the control's parent; nullptr when it has none.
  static HWND ParentWindow(const WinControl& control);

  void Changed(ControlChange what) override;
  void Invalidate(const Rect& rect) override;
  void SetFocus() override;

  /// A message that the parent window got for this one (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*);
  /// true when it is answered in `result`.
  virtual bool Reflect(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

 protected:
  /// Creates the window at `place` in its parent. A class whose window procedure is WindowProc
  /// calls Handle directly; any other (a system control) is subclassed.
  void CreateControlWindow(const char* class_name, const char* text, DWORD style, DWORD ex_style, HWND parent,
                           const Rect& place);
  /// The same at the control's place.
  void CreateControlWindow(const char* class_name, const char* text, DWORD style, DWORD ex_style, HWND parent) {
    CreateControlWindow(class_name, text, style, ex_style, parent, control_.BoundsRect());
  }
  /// One message of the window; the default forwards the focus and the children's
  /// notifications, then does what the window's class does.
  virtual LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  /// What the window's class does with the message.
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam);
  /// Sends the control's font to the window.
  void ApplyFont();

  /// The window procedure of the library's own classes; register a class with it to have
  /// its windows' messages reach Handle.
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  /// Registers one of the library's own classes on WindowProc, with double-clicks and the
  /// arrow cursor; a class registered already is left as it is. Throws SystemError.
  static void RegisterLibraryClass(const char* class_name);

  WinControl& control_;
  ScopedWindow window_;

 private:
  // The window procedure that a system control's window is given; Default calls its own.
  static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Dispatch(UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  // The window is no longer the peer's: its own procedure back, out of the peers' map.
  void Release();

  WNDPROC previous_proc_ = nullptr;
  ScopedFont font_;
  ScopedBrush brush_;
};

/// BeginPaint and EndPaint of one WM_PAINT in pairs, whatever the painting raises.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintScope() { EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  /// The window's device context, clipped to the update region.
  HDC Dc() const { return dc_; }
  /// The update region's bounding rectangle.
  const RECT& Area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

/// The window class of forms and pages, which paint their background and their windowless
/// children and route the mouse to them.
class ContainerPeer : public Win32Peer {
 public:
  /// The window class's name.
  static constexpr char kClassName[] = "TavorinWindow";
  /// Registers the class once per process.
  static void RegisterClass();

  explicit ContainerPeer(WinControl& control) : Win32Peer(control) {}

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint();
  bool tracking_mouse_ = false;
};

}  // namespace tavorin
