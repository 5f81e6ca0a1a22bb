// The string grid's window: a child window with a sunken 2-pixel edge whose mouse, key, wheel
// and focus messages become the grid's input methods and whose paint runs the grid's paint
// pass on a GDI canvas.
#include <windows.h>
#include <windowsx.h>

#include "platform/gui/gdi_canvas_win32.h"
#include "platform/gui/string_grid.h"
#include "platform/gui/window_peer_win32.h"

namespace tavorin {
namespace {

constexpr char kClassName[] = "TavorinStringGrid";

bool KeyOf(WPARAM virtual_key, GridKey& key) {
  switch (virtual_key) {
    case VK_LEFT: key = GridKey::kLeft; return true;
    case VK_RIGHT: key = GridKey::kRight; return true;
    case VK_UP: key = GridKey::kUp; return true;
    case VK_DOWN: key = GridKey::kDown; return true;
    case VK_HOME: key = GridKey::kHome; return true;
    case VK_END: key = GridKey::kEnd; return true;
    case VK_PRIOR: key = GridKey::kPageUp; return true;
    case VK_NEXT: key = GridKey::kPageDown; return true;
    default: return false;
  }
}

Point PointOf(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

class StringGridPeer : public Win32Peer {
 public:
  explicit StringGridPeer(StringGrid& grid) : Win32Peer(grid), grid_(grid) {
    RegisterLibraryClass(kClassName);
    CreateControlWindow(kClassName, "", WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS, WS_EX_CLIENTEDGE,
                        ParentWindow(grid));
  }

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    const bool shift = (wparam & MK_SHIFT) != 0;
    switch (message) {
      case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        SetCapture(window_.Get());
        grid_.MouseDown(PointOf(lparam), shift, message == WM_LBUTTONDBLCLK);
        return 0;
      case WM_MOUSEMOVE:
        if ((wparam & MK_LBUTTON) != 0 && GetCapture() == window_.Get()) grid_.MouseDrag(PointOf(lparam));
        return 0;
      case WM_LBUTTONUP:
        if (GetCapture() == window_.Get()) {
          grid_.MouseUp(PointOf(lparam));
          ReleaseCapture();
        }
        return 0;
      case WM_CAPTURECHANGED:
        grid_.MouseCaptureLost();
        return 0;
      case WM_KEYDOWN: {
        GridKey key;
        if (!KeyOf(wparam, key)) break;
        grid_.KeyDown(key, GetKeyState(VK_SHIFT) < 0);
        return 0;
      }
      case WM_MOUSEWHEEL:
        grid_.MouseWheel(GET_WHEEL_DELTA_WPARAM(wparam));
        return 0;
      case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel of the client area
      case WM_PAINT:
        Paint();
        return 0;
      default:
        break;
    }
    return Win32Peer::Handle(message, wparam, lparam);
  }

 private:
  void Paint() {
    const PaintScope scope(window_.Get());
    GdiCanvas canvas(scope.Dc());
    const RECT& area = scope.Area();
    // The cells of the update region only, not every cell of its bounding rectangle.
    grid_.PaintArea(canvas, {area.left, area.top, area.right, area.bottom}, [&](const Rect& cell) {
      const RECT rect{cell.Left, cell.Top, cell.Right, cell.Bottom};
      return RectVisible(scope.Dc(), &rect) != FALSE;
    });
  }

  StringGrid& grid_;
};

}  // namespace

std::unique_ptr<WindowPeer> StringGrid::CreatePeer() { return std::make_unique<StringGridPeer>(*this); }

}  // namespace tavorin
