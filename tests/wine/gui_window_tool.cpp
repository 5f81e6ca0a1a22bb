// Acts on a top-level window found by its caption, from inside the Wine prefix where no window
// manager does it: gui_window_tool close|restore|text|wait-box|wait-gone|active CAPTION.
// A message box is found before any other window of the same caption.
//   close      posts WM_CLOSE, as the window's close button would
//   restore    posts WM_SYSCOMMAND SC_RESTORE, as a click on a minimised taskbar button would
//   text       prints the window's caption and its children's texts, one a line
//   wait-box   waits up to 90 s until a message box has that caption
//   wait-gone  waits up to 90 s until no message box has that caption
//   active     exit code 0 when the foreground window has that caption, else 1
// Exit code 1 when no window has that caption (for wait-box and wait-gone: when the wait ran out).
// gui_window_tool hold-desktop makes the prefix's desktop ready for programs and keeps it (see
// HoldDesktop); it prints "desktop ready" and runs until the prefix ends.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "hold-desktop") == 0) return HoldDesktop();
  if (argc != 3) {
    std::fprintf(stderr, "usage: gui_window_tool close|restore|text|wait-box|wait-gone|active CAPTION\n");
    return 2;
  }
  const std::string command = argv[1];
  const char* caption = argv[2];
  if (command == "wait-box" || command == "wait-gone") {
    const bool want = command == "wait-box";
    for (int i = 0; i < 900 && (FindWindowA("#32770", caption) != nullptr) != want; ++i) Sleep(100);
    return (FindWindowA("#32770", caption) != nullptr) == want ? 0 : 1;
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
  } else {
    std::fprintf(stderr, "unknown command %s\n", argv[1]);
    return 2;
  }
  return 0;
}
