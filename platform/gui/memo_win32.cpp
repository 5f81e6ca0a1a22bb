/*
 * Backs a memo with a Windows EDIT control, created with the memo's text, read-only state and
 * border, and keeps the text and the read-only state in step afterwards.
 */
#include <windows.h>

#include "platform/gui/memo.h"
#include "platform/gui/window_peer_win32.h"

namespace tavorin {
namespace {

class MemoPeer : public Win32Peer {
 public:
  explicit MemoPeer(Memo& memo) : Win32Peer(memo), memo_(memo) {
    DWORD style = WS_CHILD | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL;
    if (memo.ReadOnly()) style |= ES_READONLY;
    CreateControlWindow("EDIT", memo.Text().c_str(), style, memo.BorderStyle() == bsSingle ? WS_EX_CLIENTEDGE : 0,
                        ParentWindow(memo));
  }

  // A border change also arrives as kContent, but only the read-only state is sent, as the edge is
  // set when the window is created.
  void Changed(ControlChange what) override {
    switch (what) {
      case ControlChange::kText:
        SetWindowTextA(window_.Get(), memo_.Text().c_str());
        break;
      case ControlChange::kContent:
        SendMessageA(window_.Get(), EM_SETREADONLY, memo_.ReadOnly() ? TRUE : FALSE, 0);
        break;
      default:
        Win32Peer::Changed(what);
        break;
    }
  }

 private:
  Memo& memo_;
};

}  // namespace

std::unique_ptr<WindowPeer> Memo::CreatePeer() { return std::make_unique<MemoPeer>(*this); }

}  // namespace tavorin
