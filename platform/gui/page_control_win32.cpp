/*
 * Wraps a page control in a native Windows tab control and each tab sheet in a plain child window.
 * The peer's constructor creates the tab window from the control's style and hot-track setting,
 * then Rebuild copies the images, the pages' captions and image indexes and the active page into
 * it. Later changes arrive through Changed: content rebuilds everything, text only resends the
 * active page, and bounds measures the display area again. A click on a tab comes back as a
 * reflected TCN_SELCHANGE notification and reaches the control as UserSelectedPage. The control
 * hears of the tab row's insets only when they differ from the last ones reported.
 */
#include <windows.h>

#include <commctrl.h>

#include "platform/gui/gdi_canvas_win32.h"
#include "platform/gui/page_control.h"
#include "platform/gui/window_peer_win32.h"

namespace tavorin {
namespace {

// Lets ScopedHandle own an HIMAGELIST: null is the empty state, and closing destroys the list.
struct ImageListTraits {
  using Handle = HIMAGELIST;
  static Handle Null() { return nullptr; }
  static bool IsValid(Handle h) { return h != nullptr; }
  static void Close(Handle h) { ImageList_Destroy(h); }
};
using ScopedImageList = ScopedHandle<ImageListTraits>;

class PageControlPeer : public Win32Peer {
 public:
  explicit PageControlPeer(PageControl& pages) : Win32Peer(pages), pages_(pages) {
    DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP;
    // A tab control shows flat buttons only when TCS_BUTTONS is set as well as TCS_FLATBUTTONS.
    if (pages.Style() == tsFlatButtons) style |= TCS_BUTTONS | TCS_FLATBUTTONS;
    if (pages.HotTrack()) style |= TCS_HOTTRACK;
    CreateControlWindow(WC_TABCONTROLA, "", style, 0, ParentWindow(pages));
    // Rebuild sends messages to the tab window, so it has to run after CreateControlWindow.
    Rebuild();
  }

  void Changed(ControlChange what) override {
    switch (what) {
      case ControlChange::kContent:
        Rebuild();
        break;
      case ControlChange::kText:
        // A text change only resends the active page index; the tab items are not inserted again.
        SendMessageA(window_.Get(), TCM_SETCURSEL, static_cast<WPARAM>(pages_.ActivePageIndex()), 0);
        break;
      case ControlChange::kBounds:
        Win32Peer::Changed(what);
        // The base handling runs first, then the insets are measured again for the new size.
        MeasureDisplayArea();
        break;
      default:
        Win32Peer::Changed(what);
        break;
    }
  }

  bool Reflect(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override {
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lparam)->code == TCN_SELCHANGE) {
      // TCN_SELCHANGE comes after the selection has moved, so TCM_GETCURSEL already returns the
      // newly chosen tab.
      pages_.UserSelectedPage(static_cast<int>(SendMessageA(window_.Get(), TCM_GETCURSEL, 0, 0)));
      result = 0;
      return true;
    }
    return Win32Peer::Reflect(message, wparam, lparam, result);
  }

 private:
  void Rebuild() {
    images_.Close();
    // With no image list, or one with no images, images_ stays null and the tab control is given
    // no image list.
    if (const ImageList* images = pages_.Images(); images != nullptr && images->Count() > 0) {
      // The native list starts with room for every image and does not grow.
      images_.Set(ImageList_Create(images->Width(), images->Height(), ILC_COLOR32, images->Count(), 0));
      for (int i = 0; i < images->Count(); ++i) {
        // Each picture is converted to a GDI bitmap; ImageList_Add copies it, and the scoped
        // bitmap is released at the end of the iteration.
        ScopedGdiBitmap bitmap = CreateGdiBitmap((*images)[i]);
        ImageList_Add(images_.Get(), bitmap.Get(), nullptr);
      }
    }
    SendMessageA(window_.Get(), TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_.Get()));
    // All items are removed and inserted again in page order, so a tab's index is its page's index
    // in Pages().
    SendMessageA(window_.Get(), TCM_DELETEALLITEMS, 0, 0);
    int index = 0;
    for (TabSheet* page : pages_.Pages()) {
      TCITEMA item{};
      item.mask = TCIF_TEXT | TCIF_IMAGE;
      // TCITEMA takes a non-const pointer, but TCM_INSERTITEMA copies the text, so the caption
      // only has to live for the call.
      item.pszText = const_cast<char*>(page->Caption().c_str());
      item.iImage = page->ImageIndex();
      SendMessageA(window_.Get(), TCM_INSERTITEMA, static_cast<WPARAM>(index++), reinterpret_cast<LPARAM>(&item));
    }
    SendMessageA(window_.Get(), TCM_SETCURSEL, static_cast<WPARAM>(pages_.ActivePageIndex()), 0);
    MeasureDisplayArea();
  }

  // The pages fill what the tab row leaves of the client area.
  void MeasureDisplayArea() {
    // The client rectangle comes from the control's own size, with its origin at 0, 0.
    RECT client{0, 0, pages_.Width(), pages_.Height()};
    RECT display = client;
    // FALSE asks for the display area inside the given window rectangle.
    SendMessageA(window_.Get(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    // The Rect holds four inset widths, not a rectangle; a display of 2, 24, 198, 148 in a 200 by
    // 150 client gives insets 2, 24, 2, 2.
    const Rect insets{display.left, display.top, client.right - display.right, client.bottom - display.bottom};
    if (!(insets == measured_)) {
      measured_ = insets;
      pages_.SetDisplayInsets(insets);
    }
  }

  PageControl& pages_;
  ScopedImageList images_;
  // The starting value is one that no measurement is expected to produce, so the first measurement
  // always reaches the control.
  Rect measured_{-1, -1, -1, -1};
};

class TabSheetPeer : public ContainerPeer {
 public:
  // WS_EX_CONTROLPARENT lets dialog keyboard navigation move into the sheet's own children.
  explicit TabSheetPeer(TabSheet& page) : ContainerPeer(page) {
    RegisterClass();
    CreateControlWindow(kClassName, "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
                        ParentWindow(page));
  }
};

}  // namespace

// Each class's peer factory builds the native window for that control.
std::unique_ptr<WindowPeer> PageControl::CreatePeer() { return std::make_unique<PageControlPeer>(*this); }

std::unique_ptr<WindowPeer> TabSheet::CreatePeer() { return std::make_unique<TabSheetPeer>(*this); }

}  // namespace tavorin
