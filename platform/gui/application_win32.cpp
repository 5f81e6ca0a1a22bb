#include <windows.h>

#include <commctrl.h>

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

HWND application_window = nullptr;

// The application's window: no client area, only the taskbar button with the title. While the
// program starts minimised, restoring it shows the main form for the first time.
class Win32ApplicationWindow : public ApplicationWindow {
 public:
  explicit Win32ApplicationWindow(const std::string& title) {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = &WindowProc;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.lpszClassName = kWindowClass;
    if (RegisterClassA(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
      throw SystemError(GetLastError());
    }
    window_.Set(CreateWindowExA(0, kWindowClass, title.c_str(),
                                WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                                GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr));
    if (!window_) throw SystemError(GetLastError());
    application_window = window_.Get();
  }
  ~Win32ApplicationWindow() override { application_window = nullptr; }

  void SetTitle(const std::string& title) override { SetWindowTextA(window_.Get(), title.c_str()); }
  /// The taskbar button shows the icon resource `resource_id`.
  void SetIcon(int resource_id) {
    icon_.Set(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource_id), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0)));
    SendMessageA(window_.Get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.Get()));
  }

  HWND Window() const { return window_.Get(); }
  /// The main form waits for the restore of a minimised start.
  static inline Form* pending_show = nullptr;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    try {
      switch (message) {
        case WM_SIZE:
          if (wparam == SIZE_RESTORED && pending_show != nullptr) {
            Form* form = pending_show;
            pending_show = nullptr;
            form->Show();
          }
          return 0;
        case WM_SETFOCUS:
          if (Application* application = Application::Instance(); application && application->MainForm()) {
            Form* form = application->MainForm();
            if (form->Visible() && form->Peer() != nullptr) {
              SetFocus(static_cast<Win32Peer*>(form->Peer())->Window());
              return 0;
            }
          }
          break;
        case WM_CLOSE:
          if (Application* application = Application::Instance(); application && application->MainForm()) {
            application->MainForm()->Close();
          }
          return 0;
        default:
          break;
      }
    } catch (...) {
      HandleCurrentException();
      return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
  }

  ScopedWindow window_;
  ScopedIcon icon_;
};

GdiTextMeasurer text_measurer;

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

}  // namespace

HWND ApplicationWindowHandle() { return application_window; }

void Application::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  ContainerPeer::RegisterClass();
  SetTextMeasurer(&text_measurer);
  SetSystemLook(ReadSystemLook());
  window_ = std::make_unique<Win32ApplicationWindow>(title_);
  SetExceptionHandler([](const CaughtException& caught) {
    if (Application* application = Application::Instance()) application->ShowException(caught.message);
  });
}

void Application::Run() {
  if (main_form_ == nullptr) return;
  if (!window_) Initialize();
  main_form_->SetOnClosed([] { PostQuitMessage(0); });
  main_form_->CreateHandle();
  auto* window = static_cast<Win32ApplicationWindow*>(window_.get());
  if (main_form_->IconResource() != 0) window->SetIcon(main_form_->IconResource());
  const int show_command = StartShowCommand();
  if (show_command == SW_SHOWMINNOACTIVE || show_command == SW_SHOWMINIMIZED || show_command == SW_MINIMIZE) {
    Win32ApplicationWindow::pending_show = main_form_;
    ShowWindow(window->Window(), SW_SHOWMINNOACTIVE);
  } else {
    ShowWindow(window->Window(), SW_SHOWNORMAL);
    main_form_->Show();
  }
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    DialogKey key;
    if (ToDialogKey(message, key)) {
      Win32Peer* peer = Win32Peer::FromWindow(GetAncestor(message.hwnd, GA_ROOT));
      auto* form = peer != nullptr ? dynamic_cast<Form*>(&peer->Control()) : nullptr;
      bool used = false;
      try {
        used = form != nullptr && form->DialogKeyPressed(key);
      } catch (...) {
        HandleCurrentException();
        used = true;
      }
      if (used) continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  Win32ApplicationWindow::pending_show = nullptr;
}

void Application::ShowException(const std::string& message) {
  MessageBoxA(nullptr, message.c_str(), title_.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

void Application::ShowMessage(const std::string& text) {
  MessageBoxA(nullptr, text.c_str(), title_.c_str(), MB_OK | MB_TASKMODAL);
}

}  // namespace tavorin
