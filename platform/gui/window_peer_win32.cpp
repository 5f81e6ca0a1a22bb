#include "platform/gui/window_peer_win32.h"

#include <windowsx.h>

#include <unordered_map>

#include "platform/gui/gdi_canvas_win32.h"
#include "platform/system/exception_router.h"
#include "platform/system/system_error_win32.h"

namespace tavorin {
namespace {

// The peers of this thread's windows. Not window properties, nor comctl32's subclass data,
// which is one: under Wine reading a property is a call to the server, and a peer is looked
// up for every message of a system control and every WM_CTLCOLOR* and WM_COMMAND of a child.
std::unordered_map<HWND, Win32Peer*>& Peers() {
  thread_local std::unordered_map<HWND, Win32Peer*> peers;
  return peers;
}

}  // namespace

Win32Peer::~Win32Peer() {
  if (!window_) return;
  Release();
  window_.Close();
}

Win32Peer* Win32Peer::FromWindow(HWND window) {
  const auto found = Peers().find(window);
  return found != Peers().end() ? found->second : nullptr;
}

void Win32Peer::Release() {
  if (previous_proc_ != nullptr) {
    SetWindowLongPtrA(window_.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_proc_));
    previous_proc_ = nullptr;
  }
  Peers().erase(window_.Get());
}

HWND Win32Peer::ParentWindow(const WinControl& control) {
  const WinControl* parent = control.Parent();
  if (parent == nullptr || parent->Peer() == nullptr) return nullptr;
  return static_cast<Win32Peer*>(parent->Peer())->Window();
}

void Win32Peer::CreateControlWindow(const char* class_name, const char* text, DWORD style, DWORD ex_style,
                                    HWND parent, const Rect& place) {
  if (control_.Visible()) style |= WS_VISIBLE;
  WNDCLASSA registered{};
  const bool own_class = GetClassInfoA(GetModuleHandleA(nullptr), class_name, &registered) != FALSE &&
                         registered.lpfnWndProc == &WindowProc;
  // The library's own window procedure takes the window at WM_NCCREATE already.
  SetLastError(ERROR_SUCCESS);
  HWND window = CreateWindowExA(ex_style, class_name, text, style, place.Left, place.Top, place.Width(),
                                place.Height(), parent, nullptr, GetModuleHandleA(nullptr), own_class ? this : nullptr);
  if (window == nullptr) ThrowLastError("CreateWindowExA");
  if (window_.Get() != window) window_.Set(window);
  if (!own_class) {
    // A window of the library's own class is in the map from WM_NCCREATE on.
    Peers()[window] = this;
    SetLastError(ERROR_SUCCESS);
    previous_proc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Peer::ControlProc)));
    if (previous_proc_ == nullptr) ThrowLastError("SetWindowLongPtrA");
  }
  ApplyFont();
}

void Win32Peer::Changed(ControlChange what) {
  if (!window_) return;
  switch (what) {
    case ControlChange::kBounds: {
      const Rect& bounds = control_.BoundsRect();
      SetWindowPos(window_.Get(), nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case ControlChange::kVisible:
      ShowWindow(window_.Get(), control_.Visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case ControlChange::kFont:
      ApplyFont();
      break;
    case ControlChange::kColor:
      brush_.Close();
      InvalidateRect(window_.Get(), nullptr, TRUE);
      break;
    case ControlChange::kText:
    case ControlChange::kContent:
      break;
  }
}

void Win32Peer::Invalidate(const Rect& rect) {
  // A window that does not show is painted whole when it comes up. Marking parts of it, or
  // asking the system whether it shows, costs a call to the server each under Wine: hundreds
  // while the editor fills its grid before it shows. The controls know it themselves.
  if (!window_ || !control_.Showing()) return;
  const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
  InvalidateRect(window_.Get(), &area, FALSE);
}

void Win32Peer::SetFocus() {
  if (window_) ::SetFocus(window_.Get());
}

bool Win32Peer::Reflect(UINT message, WPARAM wparam, LPARAM /*lparam*/, LRESULT& result) {
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX: {
      // The control's own colour, also when the system would grey a read-only field.
      auto dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, ColorRef(control_.GetFont().Color));
      SetBkColor(dc, ColorRef(control_.Color()));
      if (!brush_) brush_.Set(CreateSolidBrush(ColorRef(control_.Color())));
      result = reinterpret_cast<LRESULT>(brush_.Get());
      return true;
    }
    default:
      return false;
  }
}

LRESULT Win32Peer::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFOCUS: {
      const LRESULT result = Default(message, wparam, lparam);
      control_.FocusGained();
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = Default(message, wparam, lparam);
      control_.FocusLost();
      return result;
    }
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
      if (lparam != 0) {
        LRESULT result = 0;
        Win32Peer* child = FromWindow(reinterpret_cast<HWND>(lparam));
        if (child != nullptr && child != this && child->Reflect(message, wparam, lparam, result)) return result;
      }
      break;
    case WM_NOTIFY: {
      LRESULT result = 0;
      Win32Peer* child = FromWindow(reinterpret_cast<NMHDR*>(lparam)->hwndFrom);
      if (child != nullptr && child != this && child->Reflect(message, wparam, lparam, result)) return result;
      break;
    }
    default:
      break;
  }
  return Default(message, wparam, lparam);
}

LRESULT Win32Peer::Default(UINT message, WPARAM wparam, LPARAM lparam) {
  if (previous_proc_ != nullptr) return CallWindowProcA(previous_proc_, window_.Get(), message, wparam, lparam);
  return DefWindowProcA(window_.Get(), message, wparam, lparam);
}

void Win32Peer::ApplyFont() {
  if (!window_) return;
  font_ = CreateGdiFont(control_.GetFont());
  SendMessageA(window_.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
}

LRESULT Win32Peer::Dispatch(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  try {
    const LRESULT result = Handle(message, wparam, lparam);
    if (message == WM_NCDESTROY) {
      // The window is gone: the peer holds it no more.
      Release();
      window_.Take();
    }
    return result;
  } catch (...) {
    HandleCurrentException();
    return 0;
  }
}

LRESULT CALLBACK Win32Peer::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* peer = static_cast<Win32Peer*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    peer->window_.Set(window);
    Peers()[window] = peer;
  }
  auto* peer = reinterpret_cast<Win32Peer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (peer == nullptr || peer->window_.Get() != window) return DefWindowProcA(window, message, wparam, lparam);
  return peer->Dispatch(message, wparam, lparam);
}

LRESULT CALLBACK Win32Peer::ControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The procedure is put back before the peer leaves the map, so every window here has one.
  return FromWindow(window)->Dispatch(message, wparam, lparam);
}

void Win32Peer::RegisterLibraryClass(const char* class_name) {
  WNDCLASSA window_class{};
  // Double-clicks arrive as such, so that their second press can be told apart.
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = &Win32Peer::WindowProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.lpszClassName = class_name;
  SetLastError(ERROR_SUCCESS);
  if (::RegisterClassA(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    ThrowLastError("RegisterClassA");
  }
}

void ContainerPeer::RegisterClass() { RegisterLibraryClass(kClassName); }

LRESULT ContainerPeer::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT paints everything, in one pass
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEMOVE:
      if (!tracking_mouse_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_.Get(), 0};
        tracking_mouse_ = TrackMouseEvent(&track) != FALSE;
      }
      control_.MouseMoved({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    case WM_MOUSELEAVE:
      tracking_mouse_ = false;
      control_.MouseLeftWindow();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      control_.MousePressed({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    case WM_LBUTTONUP:
      control_.MouseReleased({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    default:
      return Win32Peer::Handle(message, wparam, lparam);
  }
}

void ContainerPeer::Paint() {
  const PaintScope paint(window_.Get());
  HDC dc = paint.Dc();
  const RECT& area = paint.Area();
  RECT client;
  GetClientRect(window_.Get(), &client);
  // Painted off screen first, so a label over a picture never flickers.
  ScopedMemoryDc buffer(CreateCompatibleDC(dc));
  ScopedGdiBitmap pixels(CreateCompatibleBitmap(dc, client.right, client.bottom));
  if (!buffer || !pixels) return;
  // Deselected before the bitmap is deleted, also when the paint throws.
  const SelectionScope selected(buffer.Get(), pixels.Get());
  {
    GdiCanvas canvas(buffer.Get());
    control_.PaintWindow(canvas);
  }
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, buffer.Get(), area.left, area.top,
         SRCCOPY);
}

}  // namespace tavorin
