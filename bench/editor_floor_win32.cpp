// The floor of bench/editor-start: the editor's windows made in plain Win32, with the editor's
// manifest and icon and its two account calls (the normal accounts into the combo box, the user's
// local groups), so that what the editor takes beyond it is our own code's. Caption "Editor
// floor"; closed by WM_CLOSE like any window.
#include <windows.h>

#include <commctrl.h>
#include <lm.h>

#include <string>

#include "editor/resources/icon_id.h"
#include "platform/system/scoped_handle_win32.h"

namespace {

using tavorin::ScopedFont;
using tavorin::ScopedGdiBitmap;
using tavorin::ScopedIcon;
using tavorin::ScopedNetApiBuffer;

constexpr char kWindowClass[] = "EditorFloor";
// The client size of the form; the tab control and its pages are laid out inside it with a 5-pixel
// margin.
constexpr int kClientWidth = 928;
constexpr int kClientHeight = 584;

// The window class of the application's window, the form, the pages and the grid; only the
// form is ever closed.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_CLOSE is not passed to DefWindowProcA, so the window is not destroyed. The quit message
  // alone ends the loop in WinMain.
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// A negative height asks for a font by character height rather than cell height, so -11 means
// characters 11 pixels tall.
ScopedFont Tahoma(int height, bool bold = false) {
  return ScopedFont(CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                "Tahoma"));
}

// A 32 x 32 picture of one colour, as the tabs and the buttons show.
ScopedGdiBitmap Picture(COLORREF colour) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 32;
  // A negative height makes the DIB top-down, so the first row in memory is the top one.
  info.bmiHeader.biHeight = -32;
  info.bmiHeader.biPlanes = 1;
  // At 32 bits per pixel each pixel is one DWORD, so the fill below writes 32 * 32 = 1024 DWORDs.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  ScopedGdiBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // CreateDIBSection leaves `bits` null when it fails; the empty bitmap is then returned and
  // nothing is written.
  if (bits != nullptr) {
    auto* pixels = static_cast<DWORD*>(bits);
    for (int i = 0; i < 32 * 32; ++i) pixels[i] = colour;
  }
  return bitmap;
}

// The program's icon at the size of the system metrics `width_metric` and `height_metric`.
ScopedIcon Icon(int width_metric, int height_metric) {
  // GetModuleHandleA(nullptr) is the running executable, so the icon comes from its own resources.
  // With flags 0 LoadImageA picks the image nearest the asked size.
  return ScopedIcon(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(TAVORIN_ICON_PROGRAM),
                                                  IMAGE_ICON, GetSystemMetrics(width_metric),
                                                  GetSystemMetrics(height_metric), 0)));
}

// The icon is passed by handle. The ScopedIcon objects in WinMain stay alive until after the
// message loop.
void SetIcon(HWND window, WPARAM which, const ScopedIcon& icon) {
  SendMessageA(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon.Get()));
}

// Every child is visible and has no control id, so the controls are told apart only by their
// handles.
HWND Child(const char* window_class, const char* text, DWORD style, DWORD ex_style, HWND parent, int left, int top,
           int width, int height, HFONT font) {
  HWND window = CreateWindowExA(ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style, left, top, width, height,
                                parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  // FALSE sets the font without a redraw. The font stays the caller's, and the ScopedFont objects
  // in WinMain outlive every control.
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return window;
}

std::string Narrow(const wchar_t* wide) {
  // With a null buffer the call returns the size needed, terminator included: L"tom" gives 4.
  const int length = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // 0 is a failed conversion and 1 an empty string; both give an empty result.
  if (length <= 1) return {};
  // The string holds length - 1 characters, and the second call writes the terminator into the
  // slot that std::string keeps after them.
  std::string text(static_cast<size_t>(length - 1), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, -1, text.data(), length, nullptr, nullptr);
  return text;
}

// NetUserEnum at level 1 into the combo box, as many calls as the system asks for.
void ListAccounts(HWND combo) {
  // The resume handle carries the position from one call to the next; 0 starts at the first
  // account.
  DWORD resume = 0;
  NET_API_STATUS status;
  do {
    ScopedNetApiBuffer buffer;
    DWORD read = 0, total = 0;
    // MAX_PREFERRED_LENGTH lets the system size each batch, and a fresh buffer is received for
    // each call.
    status = NetUserEnum(nullptr, 1, FILTER_NORMAL_ACCOUNT, buffer.Receive(),
                         MAX_PREFERRED_LENGTH, &read, &total, &resume);
    // ERROR_MORE_DATA still delivers a batch to add. Any other error, or no buffer, ends the
    // listing with what was added so far.
    if ((status != NERR_Success && status != ERROR_MORE_DATA) || !buffer) break;
    const auto* users = reinterpret_cast<const USER_INFO_1*>(buffer.Get());
    for (DWORD i = 0; i < read; ++i) {
      // Only entries whose flags include UF_NORMAL_ACCOUNT are added, in the order NetUserEnum
      // returns them.
      if ((users[i].usri1_flags & UF_NORMAL_ACCOUNT) == 0) continue;
      // The temporary string lives to the end of this statement, so c_str() stays valid while the
      // combo box copies the text.
      SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Narrow(users[i].usri1_name).c_str()));
    }
  } while (status == ERROR_MORE_DATA);
  // Selects the first entry; on an empty list there is nothing to select.
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

// GetUserNameA and NetUserGetLocalGroups with indirect membership, as the administrator check.
void ReadGroups() {
  char name[256];
  DWORD size = sizeof name;
  // On success `size` comes back with the length, terminator included; a name too long for 256
  // bytes ends here.
  if (!GetUserNameA(name, &size)) return;
  wchar_t wide[256] = {};
  // Each byte becomes the code unit of the same value. The 255 cap keeps the last element of
  // `wide` as the terminator zero.
  for (int i = 0; i < 255 && name[i] != '\0'; ++i) wide[i] = static_cast<unsigned char>(name[i]);
  ScopedNetApiBuffer buffer;
  DWORD read = 0, total = 0;
  // Neither the status nor the groups are read afterwards.
  NetUserGetLocalGroups(nullptr, wide, 0, LG_INCLUDE_INDIRECT, buffer.Receive(),
                        MAX_PREFERRED_LENGTH, &read, &total);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The tab control class must be registered before WC_TABCONTROLA is used in Child below.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSA window_class{};
  // Windows of this class, the grid among them, receive double-click messages.
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.lpszClassName = kWindowClass;
  if (RegisterClassA(&window_class) == 0) return 1;

  // The application's window, which carries the taskbar button.
  HWND application = CreateWindowExA(0, kWindowClass, "Editor floor app",
                                     WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                                     GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                                     nullptr, nullptr, instance, nullptr);
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // The 928 x 584 client rectangle grows by the frame of the form's style and extended style,
  // giving the outer size passed below.
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, FALSE, WS_EX_CONTROLPARENT);
  // Passing `application` here makes it the form's owner. The form starts at 0, 0 and is centred
  // once its outer size is known.
  HWND form = CreateWindowExA(WS_EX_CONTROLPARENT, kWindowClass, "Editor floor", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              0, 0, frame.right - frame.left, frame.bottom - frame.top, application, nullptr, instance,
                              nullptr);
  if (application == nullptr || form == nullptr) return 1;
  // As the editor: the form's big and small icons, and the big one again for the taskbar.
  const ScopedIcon form_icon = Icon(SM_CXICON, SM_CYICON);
  const ScopedIcon form_small_icon = Icon(SM_CXSMICON, SM_CYSMICON);
  SetIcon(form, ICON_BIG, form_icon);
  SetIcon(form, ICON_SMALL, form_small_icon);

  // Character heights of 11, 16 and 12 pixels for the controls, the combo box and the read-only
  // text.
  const ScopedFont window_font = Tahoma(-11);
  const ScopedFont combo_font = Tahoma(-16);
  const ScopedFont memo_font = Tahoma(-12);
  // The tab control fills the client area but for 5 pixels on each side: at 5, 5, it is 918 x 574.
  HWND pages = Child(WC_TABCONTROLA, "",
                     WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP | TCS_BUTTONS | TCS_FLATBUTTONS | TCS_HOTTRACK, 0,
                     form, 5, 5, kClientWidth - 10, kClientHeight - 10, window_font.Get());
  // Room for the two 32 x 32 pictures; the list is destroyed after the message loop.
  HIMAGELIST images = ImageList_Create(32, 32, ILC_COLOR32, 2, 0);
  const ScopedGdiBitmap about_picture = Picture(RGB(30, 80, 160));
  const ScopedGdiBitmap schedule_picture = Picture(RGB(200, 40, 40));
  ImageList_Add(images, about_picture.Get(), nullptr);
  ImageList_Add(images, schedule_picture.Get(), nullptr);
  SendMessageA(pages, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  const char* captions[] = {"Time restrictions", "About"};
  for (int i = 0; i < 2; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<char*>(captions[i]);
    // iImage = 1 - i gives "Time restrictions" image 1 (the red schedule picture) and "About"
    // image 0 (the blue one).
    item.iImage = 1 - i;
    SendMessageA(pages, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  RECT display{0, 0, kClientWidth - 10, kClientHeight - 10};
  // With FALSE, the control's own rectangle is turned into its display area below the tab buttons,
  // where both pages are placed.
  SendMessageA(pages, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  const int page_width = display.right - display.left, page_height = display.bottom - display.top;
  HWND schedule = Child(kWindowClass, "", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, pages, display.left,
                        display.top, page_width, page_height, window_font.Get());
  HWND about = Child(kWindowClass, "", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, pages, display.left,
                     display.top, page_width, page_height, window_font.Get());
  // Both pages share one rectangle, so hiding About leaves the schedule page showing.
  ShowWindow(about, SW_HIDE);

  // The height includes the dropped list: 27 for the field, 8 items of 19 and 2 more, 181 pixels
  // in all.
  HWND combo = Child("COMBOBOX", "", WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 0, schedule, 86, 71, 350,
                     27 + 19 * 8 + 2, combo_font.Get());
  // wParam 0 sets the height of the list items to the 19 used in the height above.
  SendMessageA(combo, CB_SETITEMHEIGHT, 0, 19);
  const ScopedGdiBitmap save_glyph = Picture(RGB(0, 150, 0));
  const ScopedGdiBitmap remove_glyph = Picture(RGB(200, 0, 0));
  HWND save = Child("BUTTON", "Save user settings", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, schedule, 535, 66, 163, 42,
                    window_font.Get());
  // The glyphs live until WinMain returns, after the loop, so the buttons never show a deleted
  // bitmap.
  SendMessageA(save, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(save_glyph.Get()));
  HWND remove = Child("BUTTON", "Remove user settings", WS_TABSTOP | BS_PUSHBUTTON, 0, schedule, 743, 66, 163, 42,
                      window_font.Get());
  SendMessageA(remove, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(remove_glyph.Get()));
  // The grid is a plain window of this class with a sunken edge, 820 x 156.
  Child(kWindowClass, "", WS_TABSTOP | WS_CLIPSIBLINGS, WS_EX_CLIENTEDGE, schedule, 86, 175, 820, 156,
        window_font.Get());
  Child("EDIT",
        "\r\nEach column represents 30 minutes of a day.\r\nIf you click ones on cell, cell color will be changed to "
        "oposite color. You can select multiple cells while holding left mouse button.",
        WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 0, schedule, 86, 417, 820, 56, memo_font.Get());

  // The account calls run after the windows are made and before any is shown.
  ListAccounts(combo);
  ReadGroups();

  const ScopedIcon application_icon = Icon(SM_CXICON, SM_CYICON);
  SetIcon(application, ICON_BIG, application_icon);
  // The application window was created 0 x 0 at the screen's centre.
  ShowWindow(application, SW_SHOWNORMAL);
  RECT placed;
  GetWindowRect(form, &placed);
  // The form is centred by its outer size from GetWindowRect. SWP_NOACTIVATE keeps the move from
  // activating it before it is shown.
  SetWindowPos(form, nullptr, (GetSystemMetrics(SM_CXSCREEN) - (placed.right - placed.left)) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - (placed.bottom - placed.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(form, SW_SHOW);
  SetForegroundWindow(form);
  // Keyboard focus starts in the account list.
  SetFocus(combo);
  MSG message;
  // The loop ends when WM_CLOSE posts the quit message, or when GetMessageA fails.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  ImageList_Destroy(images);
  return 0;
}
