// Acts on a top-level window found by its caption, from inside the Wine prefix where no window
// manager does it: gui_window_tool close|restore|text|wait-gone CAPTION.
// A message box is found before any other window of the same caption.
//   close      posts WM_CLOSE, as the window's close button would
//   restore    posts WM_SYSCOMMAND SC_RESTORE, as a click on a minimised taskbar button would
//   text       prints the window's caption and its children's texts, one a line
//   wait-gone  waits up to 20 s until no window has that caption
// Exit code 1 when no window has that caption (0 for wait-gone once it is gone).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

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
  if (argc != 3) {
    std::fprintf(stderr, "usage: gui_window_tool close|restore|text|wait-gone CAPTION\n");
    return 2;
  }
  const std::string command = argv[1];
  const char* caption = argv[2];
  if (command == "wait-gone") {
    for (int i = 0; i < 200 && FindWindowA(nullptr, caption) != nullptr; ++i) Sleep(100);
    return FindWindowA(nullptr, caption) == nullptr ? 0 : 1;
  }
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
