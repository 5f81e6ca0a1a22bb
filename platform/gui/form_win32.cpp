/*
 * Win32 peer of Form: it creates the top-level window, owned by the application window, and keeps
 * it in step with the Form. Form reports changes through Changed, which resizes, shows or hides,
 * retitles or reloads the icon. Handle passes window messages back to Form: close requests,
 * sizing, drags snapped through SnapToEdges, and activation and focus handed to the active
 * control. Form's size is its client size, so WindowSize converts it to the outer size using the
 * creation styles.
 */
#include <windows.h>

#include "platform/gui/application_win32.h"
#include "platform/gui/form.h"
#include "platform/gui/window_peer_win32.h"

namespace tavorin {
namespace {

// The same styles are used to create the window and to compute its frame in WindowSize, so the two
// must agree.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

class FormPeer : public ContainerPeer {
 public:
  explicit FormPeer(Form& form) : ContainerPeer(form), form_(form) {
    // The class is registered before CreateControlWindow names kClassName.
    ContainerPeer::RegisterClass();
    const Size size = WindowSize();
    // Created at 0,0 with its outer size; Place moves it on the first show when it is centred.
    CreateControlWindow(kClassName, form.Caption().c_str(), kStyle, kExStyle, ApplicationWindowHandle(),
                        {0, 0, size.Width, size.Height});
    // Called only after the window exists, because it sends WM_SETICON to it.
    ApplyIcon();
  }

  void Changed(ControlChange what) override {
    // Changes that arrive before the window exists are dropped; the constructor reads the caption,
    // size and icon itself.
    if (!window_) return;
    switch (what) {
      case ControlChange::kBounds: {
        const Size size = WindowSize();
        SetWindowPos(window_.Get(), nullptr, 0, 0, size.Width, size.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
      }
      case ControlChange::kVisible:
        if (form_.Visible()) {
          // Placed before SW_SHOW, so a centred window first appears where it stays.
          Place();
          ShowWindow(window_.Get(), SW_SHOW);
          SetForegroundWindow(window_.Get());
          FocusActiveControl();
        } else {
          ShowWindow(window_.Get(), SW_HIDE);
        }
        break;
      case ControlChange::kText:
        SetWindowTextA(window_.Get(), form_.Caption().c_str());
        break;
      case ControlChange::kContent:
        ApplyIcon();
        break;
      default:
        Win32Peer::Changed(what);
        break;
    }
  }

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_CLOSE:
        // Not passed on, so the window is only hidden by Form::Close and the application decides
        // what happens next.
        form_.Close();
        return 0;
      case WM_SIZE:
        // A minimized window reports a 0x0 client area, which would otherwise overwrite the form's
        // size.
        if (wparam != SIZE_MINIMIZED) form_.SetClientSize(LOWORD(lparam), HIWORD(lparam));
        return 0;
      case WM_WINDOWPOSCHANGING:
        // Breaks instead of returning, so the default handling sees the adjusted WINDOWPOS.
        Snap(*reinterpret_cast<WINDOWPOS*>(lparam));
        break;
      case WM_ACTIVATE:
        // The focus goes back to the control that had it, not to the form's own window.
        if (LOWORD(wparam) != WA_INACTIVE && HIWORD(wparam) == 0) {
          FocusActiveControl();
          return 0;
        }
        break;
      case WM_SETFOCUS:
        FocusActiveControl();
        return 0;
      default:
        break;
    }
    return ContainerPeer::Handle(message, wparam, lparam);
  }

 private:
  Size WindowSize() const {
    RECT frame{0, 0, form_.ClientWidth(), form_.ClientHeight()};
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
  }

  void Place() {
    // placed_ makes centring happen once, so later shows keep the place the user moved the window
    // to.
    if (placed_ || form_.Position() != poScreenCenter) return;
    placed_ = true;
    RECT window;
    GetWindowRect(window_.Get(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // Centred on the full primary screen. Example: a 1920x1080 screen and an 800x600 window give
    // (560,240).
    SetWindowPos(window_.Get(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void Snap(WINDOWPOS& position) const {
    if (!form_.ScreenSnap() || (position.flags & SWP_NOMOVE) != 0 || IsIconic(window_.Get())) return;
    RECT work;
    // If the work area cannot be read, the position is left as it was.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) return;
    RECT window;
    GetWindowRect(window_.Get(), &window);
    // With SWP_NOSIZE, cx and cy carry no size, so the window's current size is used.
    const int width = (position.flags & SWP_NOSIZE) != 0 ? window.right - window.left : position.cx;
    const int height = (position.flags & SWP_NOSIZE) != 0 ? window.bottom - window.top : position.cy;
    const Rect snapped = SnapToEdges({position.x, position.y, position.x + width, position.y + height},
                                     {work.left, work.top, work.right, work.bottom}, Form::kSnapBuffer);
    // Only x and y change, so snapping never resizes the window.
    position.x = snapped.Left;
    position.y = snapped.Top;
  }

  void FocusActiveControl() {
    WinControl* target = form_.ActiveControl();
    // Falls back to searching forward from no control when there is no active control or it is not
    // showing.
    if (target == nullptr || !target->Showing()) target = form_.FindNextControl(nullptr, true);
    if (target != nullptr) target->SetFocus();
  }

  void ApplyIcon() {
    // Icon resource 0 leaves the window's icon unchanged.
    if (form_.IconResource() == 0) return;
    HINSTANCE module = GetModuleHandleA(nullptr);
    const char* name = MAKEINTRESOURCEA(form_.IconResource());
    // Icons are loaded at the large and small system metrics and kept in members, so the handles
    // sent by WM_SETICON stay valid.
    big_icon_.Set(static_cast<HICON>(LoadImageA(module, name, IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                GetSystemMetrics(SM_CYICON), 0)));
    small_icon_.Set(static_cast<HICON>(LoadImageA(module, name, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0)));
    SendMessageA(window_.Get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_icon_.Get()));
    SendMessageA(window_.Get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_.Get()));
  }

  Form& form_;
  bool placed_ = false;
  ScopedIcon big_icon_;
  ScopedIcon small_icon_;
};

}  // namespace

std::unique_ptr<WindowPeer> Form::CreatePeer() { return std::make_unique<FormPeer>(*this); }

}  // namespace tavorin
