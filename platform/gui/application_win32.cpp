/*
 * Gives the application its Win32 side: a popup window with no client area that carries the
 * taskbar button and the title, the message loop, and the message boxes. Initialize installs the
 * GDI text measurer, the system look and an exception handler that shows escaping exceptions in
 * the error box, and the destructor undoes the handler and the measurer. Run creates the main
 * form's window, then shows it at once or, for a minimised start, holds it in pending_show_ until
 * the application window is restored. Each message first passes the dialog key check, which lets
 * the root window's form take Tab, Ctrl+Tab and Enter.
 */
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/gui/application.h"
#include "platform/gui/application_win32.h"
#include "platform/gui/gdi_canvas_win32.h"
#include "platform/gui/system_look_win32.h"
#include "platform/gui/window_peer_win32.h"
#include "platform/system/exception_router.h"
#include "platform/system/system_error_win32.h"

namespace tavorin {
namespace {

constexpr char kWindowClass[] = "TavorinApplication";

// Without STARTF_USESHOWWINDOW the launcher gave no show command, so a normal show is assumed.
int StartShowCommand() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

// Enter, Tab and Ctrl+Tab go to the form before the focused control, except Enter while a
// combo box's list is dropped: that closes the list.
bool ToDialogKey(const MSG& message, DialogKey& key) {
  if (message.message != WM_KEYDOWN) return false;
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (message.wParam == VK_TAB) {
    key = control ? (shift ? DialogKey::kCtrlShiftTab : DialogKey::kCtrlTab)
                  : (shift ? DialogKey::kShiftTab : DialogKey::kTab);
    return true;
  }
  if (message.wParam == VK_RETURN && !control) {
    char class_name[32] = {};
    GetClassNameA(message.hwnd, class_name, sizeof class_name);
    if (lstrcmpiA(class_name, "ComboBox") == 0 && SendMessageA(message.hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0) {
      return false;
    }
    key = DialogKey::kReturn;
    return true;
  }
  return false;
}

// The application's window has no client area, only the taskbar button with the title. While
// the program starts minimised, restoring it shows the main form for the first time.
class Win32ApplicationPeer : public ApplicationPeer {
 public:
  explicit Win32ApplicationPeer(Application& application) : application_(application) {}
  // The window is closed first. The handler and measurer are restored only if Initialize installed
  // them.
  ~Win32ApplicationPeer() override {
    window_.Close();
    if (initialized_) {
      SetExceptionHandler(nullptr);
      SetTextMeasurer(previous_measurer_);
    }
  }
  Win32ApplicationPeer(const Win32ApplicationPeer&) = delete;
  Win32ApplicationPeer& operator=(const Win32ApplicationPeer&) = delete;

  void Initialize() override {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    ContainerPeer::RegisterClass();
    // The previous measurer is saved only on the first call, so a second Initialize does not
    // record this peer's own measurer as the one to restore.
    if (!initialized_) previous_measurer_ = SetTextMeasurer(&text_measurer_);
    initialized_ = true;
    SetSystemLook(ReadSystemLook());
    CreateApplicationWindow();
    SetExceptionHandler([this](const CaughtException& caught) { ShowException(caught.message); });
  }

  void TitleChanged() override {
    if (window_) SetWindowTextA(window_.Get(), application_.Title().c_str());
  }

  void Run(Form& main_form) override {
    if (!window_) Initialize();
    // Closing the main form posts the quit message that ends the loop below.
    main_form.SetOnClosed([] { PostQuitMessage(0); });
    main_form.CreateHandle();
    if (main_form.IconResource() != 0) SetIcon(main_form.IconResource());
    const int show_command = StartShowCommand();
    // All three minimised show commands start the application window minimised without activation.
    // The form stays hidden in pending_show_ until WM_SIZE reports a restore.
    if (show_command == SW_SHOWMINNOACTIVE || show_command == SW_SHOWMINIMIZED || show_command == SW_MINIMIZE) {
      pending_show_ = &main_form;
      ShowWindow(window_.Get(), SW_SHOWMINNOACTIVE);
    } else {
      ShowWindow(window_.Get(), SW_SHOWNORMAL);
      main_form.Show();
    }
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
      // A dialog key that the form used is neither translated nor dispatched, so the focused
      // control never sees it.
      if (DialogKeyUsed(message)) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    pending_show_ = nullptr;
  }

  void ShowException(const std::string& message) override {
    MessageBoxA(nullptr, message.c_str(), application_.Title().c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  }

  void ShowMessage(const std::string& text) override {
    MessageBoxA(nullptr, text.c_str(), application_.Title().c_str(), MB_OK | MB_TASKMODAL);
  }

  HWND Window() const { return window_.Get(); }

 private:
  void CreateApplicationWindow() {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = &WindowProc;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.lpszClassName = kWindowClass;
    // The last error is cleared so the check reads this call's own error. A class that an earlier
    // peer registered is reused.
    SetLastError(ERROR_SUCCESS);
    if (RegisterClassA(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
      ThrowLastError("RegisterClassA");
    }
    SetLastError(ERROR_SUCCESS);
    // The window has zero size at the screen's centre. `this` reaches WindowProc through the
    // create parameters.
    window_.Set(CreateWindowExA(0, kWindowClass, application_.Title().c_str(),
                                WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                                GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                                nullptr, GetModuleHandleA(nullptr), this));
    if (!window_) ThrowLastError("CreateWindowExA");
  }

  // The taskbar button shows the icon resource `resource_id`.
  void SetIcon(int resource_id) {
    icon_.Set(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource_id), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0)));
    SendMessageA(window_.Get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.Get()));
  }

  // Hands a dialog key to the form of the window it was sent to; true when the form used it.
  static bool DialogKeyUsed(const MSG& message) {
    DialogKey key;
    if (!ToDialogKey(message, key)) return false;
    // The form is found through the top-level ancestor, because the key usually goes to a child
    // control.
    Win32Peer* peer = Win32Peer::FromWindow(GetAncestor(message.hwnd, GA_ROOT));
    auto* form = peer != nullptr ? dynamic_cast<Form*>(&peer->Control()) : nullptr;
    try {
      return form != nullptr && form->DialogKeyPressed(key);
    } catch (...) {
      HandleCurrentException();
      return true;
    }
  }

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // WM_NCCREATE stores the peer passed to CreateWindowExA in the window's user data. Messages
    // that arrive before it find no peer and get the default handling.
    if (message == WM_NCCREATE) {
      SetWindowLongPtrA(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams));
    }
    auto* peer = reinterpret_cast<Win32ApplicationPeer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (peer != nullptr) {
      try {
        if (peer->Handle(window, message, wparam)) return 0;
      } catch (...) {
        HandleCurrentException();
        return 0;
      }
    }
    return DefWindowProcA(window, message, wparam, lparam);
  }

  // True when the message is answered.
  bool Handle(HWND window, UINT message, WPARAM wparam) {
    Form* main_form = application_.MainForm();
    switch (message) {
      case WM_SIZE:
        // std::exchange clears the pending form before Show runs, so a later restore cannot show
        // it again, even if Show throws.
        if (wparam == SIZE_RESTORED && pending_show_ != nullptr) {
          std::exchange(pending_show_, nullptr)->Show();
        }
        return true;
      case WM_SETFOCUS:
        if (main_form != nullptr && main_form->Visible() && main_form->Peer() != nullptr) {
          // Focus moves on to the visible main form's window.
          SetFocus(static_cast<Win32Peer*>(main_form->Peer())->Window());
          return true;
        }
        return false;
      case WM_CLOSE:
        // WM_CLOSE does not destroy this window directly; it asks the main form to close instead.
        if (main_form != nullptr) main_form->Close();
        return true;
      case WM_NCDESTROY:
        // The user data is cleared so that no message after destruction reaches the peer.
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        return false;
      default:
        return false;
    }
  }

  Application& application_;
  ScopedWindow window_;
  ScopedIcon icon_;
  GdiTextMeasurer text_measurer_;
  TextMeasurer* previous_measurer_ = nullptr;
  bool initialized_ = false;
  // The main form waits for the restore of a minimised start.
  Form* pending_show_ = nullptr;
};

}  // namespace

HWND ApplicationWindowHandle() {
  Application* application = Application::Instance();
  // The static_cast assumes the peer is the Win32 one, which CreatePeer below always makes on this
  // platform.
  const auto* peer = application != nullptr ? static_cast<Win32ApplicationPeer*>(application->Peer()) : nullptr;
  return peer != nullptr ? peer->Window() : nullptr;
}

std::unique_ptr<ApplicationPeer> Application::CreatePeer() { return std::make_unique<Win32ApplicationPeer>(*this); }

}  // namespace tavorin
