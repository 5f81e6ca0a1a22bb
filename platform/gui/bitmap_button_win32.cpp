/*
 * Backs a BitmapButton with a Win32 BUTTON window. The peer creates the window with the caption
 * and the push style, copies the glyph into a GDI bitmap handed over with BM_SETIMAGE, follows
 * text and content changes, and turns BN_CLICKED notifications into Click.
 */
#include <windows.h>

#include "platform/gui/bitmap_button.h"
#include "platform/gui/gdi_canvas_win32.h"
#include "platform/gui/window_peer_win32.h"

namespace tavorin {
namespace {

class BitmapButtonPeer : public Win32Peer {
 public:
  explicit BitmapButtonPeer(BitmapButton& button) : Win32Peer(button), button_(button) {
    CreateControlWindow("BUTTON", button.Caption().c_str(), WS_CHILD | WS_TABSTOP | Style(), 0,
                        ParentWindow(button));
    ApplyGlyph();
  }

  void Changed(ControlChange what) override {
    switch (what) {
      case ControlChange::kText:
        SetWindowTextA(window_.Get(), button_.Caption().c_str());
        break;
      case ControlChange::kContent:
        // kContent covers both the default flag and the glyph, so both are reapplied; TRUE asks
        // the button to redraw.
        SendMessageA(window_.Get(), BM_SETSTYLE, Style(), TRUE);
        ApplyGlyph();
        break;
      default:
        Win32Peer::Changed(what);
        break;
    }
  }

  bool Reflect(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override {
    if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
      button_.Click();
      result = 0;
      return true;
    }
    return Win32Peer::Reflect(message, wparam, lparam, result);
  }

 private:
  DWORD Style() const { return button_.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; }

  void ApplyGlyph() {
    // The previous GDI bitmap is closed each time; only a glyph wider than zero gets a new one.
    glyph_.Close();
    if (button_.Glyph().Width() > 0) glyph_ = CreateGdiBitmap(button_.Glyph());
    SendMessageA(window_.Get(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph_.Get()));
  }

  BitmapButton& button_;
  ScopedGdiBitmap glyph_;
};

}  // namespace

std::unique_ptr<WindowPeer> BitmapButton::CreatePeer() { return std::make_unique<BitmapButtonPeer>(*this); }

}  // namespace tavorin
