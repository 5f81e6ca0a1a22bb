// Acts on a top-level window found by its caption, from inside the Wine prefix where no window
// manager does it: gui_window_tool close|restore|text|wait-box|wait-gone|active CAPTION.
// A message box is found before any other window of the same caption.
//   close      posts WM_CLOSE, as the window's close button would
//   restore    posts WM_SYSCOMMAND SC_RESTORE, as a click on a minimised taskbar button would
//   text       prints the window's caption and its children's texts, one a line
//   wait-box   waits up to 90 s until a message box has that caption
//   wait-gone  waits up to 90 s until no message box has that caption
//   active     exit code 0 when the foreground window has that caption, else 1
//   idle       waits up to 90 s until the window's program waits for input with none pending:
//              everything it was given or did before is handled
// Exit code 1 when no window has that caption (for wait-box and wait-gone: when the wait ran out).
// gui_window_tool place CAPTION CONTROL... prints, a line for each CONTROL, "LEFT TOP WIDTH
// HEIGHT": the client area of a shown child window of the top-level window CAPTION, in that
// window's client coordinates (those of its X window under Wine). CONTROL is a window class
// ("TavorinStringGrid") or a class and a window text ("Button:Save user settings"); a tab
// control's class with a text names the tab of that text. It waits up to 90 s for the window
// and the controls to show; exit code 1 when one did not.
// gui_window_tool hold-desktop makes the prefix's desktop ready for programs and keeps it (see
// HoldDesktop); it prints "desktop ready" and runs until the prefix ends.
#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/system/scoped_handle_win32.h"

namespace {

constexpr int kDesktopSeconds = 120;

// Wine's explorer makes the desktop window first and the parent of message-only windows after
// it. A thread that first asks for the desktop in between keeps that missing parent: each
// message-only window it creates then fails, with no error code. So a fresh thread tries each
// time, until one gets its message-only window.
DWORD WINAPI TryMessageWindow(void* error) {
  SetLastError(0);
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  *static_cast<DWORD*>(error) = GetLastError();
  if (window == nullptr) return 0;
  DestroyWindow(window);
  return 1;
}

// While this process runs, the desktop has a user, so explorer never takes it down between
// two programs of a test: every program after this one finds the desktop whole.
int HoldDesktop() {
  DWORD error = 0;
  for (int tries = 0; tries < kDesktopSeconds * 10; ++tries) {
    HANDLE thread = CreateThread(nullptr, 0, &TryMessageWindow, &error, 0, nullptr);
    if (thread == nullptr) {
      std::fprintf(stderr, "CreateThread failed: error %lu\n", GetLastError());
      return 1;
    }
    WaitForSingleObject(thread, INFINITE);
    DWORD made = 0;
    GetExitCodeThread(thread, &made);
    CloseHandle(thread);
    if (made == 1) {
      std::printf("desktop ready after %d tries\n", tries + 1);
      std::fflush(stdout);
      Sleep(INFINITE);
    }
    Sleep(100);
  }
  std::fprintf(stderr, "no message-only window within %d s (last error %lu)\n", kDesktopSeconds, error);
  return 1;
}

std::string WindowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  const std::string text = WindowText(child);
  if (!text.empty()) std::printf("%s\n", text.c_str());
  return TRUE;
}

// Asks `done` every 100 ms for up to 90 s; what it answered last.
template <typename Done>
bool WithinWait(Done done) {
  for (int i = 0; i < 900; ++i) {
    if (done()) return true;
    Sleep(100);
  }
  return done();
}

// A block of memory in the process of a window, for a control's message that answers through
// a pointer: Windows carries such a pointer to another process unchanged.
class RemoteBlock {
 public:
  RemoteBlock(HWND window, SIZE_T size) {
    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    process_.Set(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id));
    if (process_) address_ = VirtualAllocEx(process_.Get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE);
  }
  ~RemoteBlock() {
    if (address_ != nullptr) VirtualFreeEx(process_.Get(), address_, 0, MEM_RELEASE);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;

  bool IsValid() const { return address_ != nullptr; }
  /// The address `offset` bytes into the block, in the other process.
  void* At(SIZE_T offset) const { return static_cast<char*>(address_) + offset; }
  bool Write(SIZE_T offset, const void* data, SIZE_T size) const {
    return WriteProcessMemory(process_.Get(), At(offset), data, size, nullptr) != FALSE;
  }
  bool Read(SIZE_T offset, void* data, SIZE_T size) const {
    return ReadProcessMemory(process_.Get(), At(offset), data, size, nullptr) != FALSE;
  }

 private:
  tavorin::ScopedKernelHandle process_;
  void* address_ = nullptr;
};

// The rectangle of the tab of that text, in the tab control's client coordinates.
bool TabRect(HWND tabs, const std::string& text, RECT& rect) {
  struct Answer {
    TCITEMA item;
    RECT rect;
    char text[256];
  };
  const RemoteBlock block(tabs, sizeof(Answer));
  if (!block.IsValid()) return false;
  const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = static_cast<char*>(block.At(offsetof(Answer, text)));
    item.cchTextMax = sizeof Answer::text;
    char seen[sizeof Answer::text] = {};
    if (!block.Write(offsetof(Answer, item), &item, sizeof item) ||
        SendMessageA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(block.At(offsetof(Answer, item)))) == 0 ||
        !block.Read(offsetof(Answer, text), seen, sizeof seen - 1) || text != seen) {
      continue;
    }
    return SendMessageA(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(block.At(offsetof(Answer, rect)))) != 0 &&
           block.Read(offsetof(Answer, rect), &rect, sizeof rect);
  }
  return false;
}

// One control that `place` looks for, and the rectangle of the first one found.
struct Wanted {
  std::string class_name;
  std::string text;
  bool has_text = false;
  HWND top = nullptr;
  bool found = false;
  RECT rect{};
};

BOOL CALLBACK FindControl(HWND child, LPARAM parameter) {
  Wanted& wanted = *reinterpret_cast<Wanted*>(parameter);
  char class_name[64] = {};
  GetClassNameA(child, class_name, sizeof class_name);
  if (!IsWindowVisible(child) || lstrcmpiA(class_name, wanted.class_name.c_str()) != 0) return TRUE;
  if (wanted.has_text && lstrcmpiA(class_name, WC_TABCONTROLA) == 0) {
    if (!TabRect(child, wanted.text, wanted.rect)) return TRUE;
  } else if (wanted.has_text && WindowText(child) != wanted.text) {
    return TRUE;
  } else {
    GetClientRect(child, &wanted.rect);
  }
  MapWindowPoints(child, wanted.top, reinterpret_cast<POINT*>(&wanted.rect), 2);
  wanted.found = true;
  return FALSE;
}

// The control of `spec` in `top`; false while it is not shown.
bool FindPlace(HWND top, const std::string& spec, RECT& rect) {
  Wanted wanted;
  wanted.top = top;
  const size_t colon = spec.find(':');
  wanted.class_name = spec.substr(0, colon);
  wanted.has_text = colon != std::string::npos;
  if (wanted.has_text) wanted.text = spec.substr(colon + 1);
  EnumChildWindows(top, &FindControl, reinterpret_cast<LPARAM>(&wanted));
  rect = wanted.rect;
  return wanted.found;
}

// Waits up to 90 s until the window and every control show: a window can be found before
// its program has shown it.
int PrintPlaces(const char* caption, const std::vector<std::string>& controls) {
  std::vector<RECT> places(controls.size());
  size_t found = 0;
  const bool shown = WithinWait([&] {
    HWND top = FindWindowA(nullptr, caption);
    if (top == nullptr || !IsWindowVisible(top)) return false;
    found = 0;
    while (found < controls.size() && FindPlace(top, controls[found], places[found])) ++found;
    return found == controls.size();
  });
  if (!shown) {
    std::fprintf(stderr, "no shown control \"%s\" in a shown window \"%s\"\n", controls[found].c_str(), caption);
    return 1;
  }
  for (const RECT& place : places) {
    std::printf("%ld %ld %ld %ld\n", place.left, place.top, place.right - place.left, place.bottom - place.top);
  }
  return 0;
}

// True once the program of `window` waits for input with none pending.
bool WaitIdle(HWND window) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  const tavorin::ScopedKernelHandle process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, process_id));
  return process && WaitForInputIdle(process.Get(), 90000) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "hold-desktop") == 0) return HoldDesktop();
  if (argc > 3 && std::strcmp(argv[1], "place") == 0) return PrintPlaces(argv[2], {argv + 3, argv + argc});
  if (argc != 3) {
    std::fprintf(stderr, "usage: gui_window_tool close|restore|text|wait-box|wait-gone|active|idle CAPTION\n"
                         "       gui_window_tool place CAPTION CONTROL...\n");
    return 2;
  }
  const std::string command = argv[1];
  const char* caption = argv[2];
  if (command == "wait-box" || command == "wait-gone") {
    const bool want = command == "wait-box";
    return WithinWait([&] { return (FindWindowA("#32770", caption) != nullptr) == want; }) ? 0 : 1;
  }
  if (command == "active") return WindowText(GetForegroundWindow()) == caption ? 0 : 1;
  HWND window = nullptr;
  for (int i = 0; i < 50 && window == nullptr; ++i) {
    window = FindWindowA("#32770", caption);
    if (window == nullptr || command == "restore") window = FindWindowA(nullptr, caption);
    if (window == nullptr) Sleep(100);
  }
  if (window == nullptr) {
    std::fprintf(stderr, "no window \"%s\"\n", caption);
    return 1;
  }
  if (command == "close") {
    PostMessageA(window, WM_CLOSE, 0, 0);
  } else if (command == "restore") {
    PostMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
  } else if (command == "text") {
    std::printf("%s\n", WindowText(window).c_str());
    EnumChildWindows(window, &PrintChild, 0);
  } else if (command == "idle") {
    if (!WaitIdle(window)) return 1;
  } else {
    std::fprintf(stderr, "unknown command %s\n", argv[1]);
    return 2;
  }
  return 0;
}
