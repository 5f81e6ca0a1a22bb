#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/combo_box.h"
#include "platform/gui/window_peer_win32.h"

namespace tavorin {
namespace {

// The list drops down below the field for this many entries before it scrolls.
constexpr int kDropDownCount = 8;

class ComboBoxPeer : public Win32Peer {
 public:
  explicit ComboBoxPeer(ComboBox& combo) : Win32Peer(combo), combo_(combo) {
    const DWORD style = WS_CHILD | WS_VSCROLL | WS_TABSTOP | (combo.Style() == csDropDownList ? CBS_DROPDOWNLIST
                                                                                               : CBS_DROPDOWN);
    CreateControlWindow("COMBOBOX", "", style, 0, ParentWindow(combo), Place());
    Follow();
  }

  void Changed(ControlChange what) override {
    switch (what) {
      case ControlChange::kContent:
        Follow();
        break;
      case ControlChange::kText:
        Choose();
        break;
      case ControlChange::kBounds: {
        const Rect place = Place();
        SetWindowPos(window_.Get(), nullptr, place.Left, place.Top, place.Width(), place.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        break;
      }
      default:
        Win32Peer::Changed(what);
        break;
    }
  }

  bool Reflect(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override {
    if (message == WM_COMMAND && HIWORD(wparam) == CBN_SELCHANGE) {
      chosen_ = static_cast<int>(SendMessageA(window_.Get(), CB_GETCURSEL, 0, 0));
      combo_.UserSelected(chosen_);
      result = 0;
      return true;
    }
    return Win32Peer::Reflect(message, wparam, lparam, result);
  }

 private:
  // A combo box's window reaches down over its dropped list.
  Rect Place() const {
    Rect place = combo_.BoundsRect();
    place.Bottom = place.Top + std::max(combo_.Height(), combo_.ItemHeight() + 8) +
                   combo_.ItemHeight() * kDropDownCount + 2;
    return place;
  }

  // Brings the window's list, item height and choice in line with the control. The entries
  // change only by being emptied or by one more at their end, and each change is reported, so
  // the window holds the first `listed_` entries already and gets only the new ones: each
  // entry reaches it once.
  void Follow() {
    const std::vector<std::string>& items = combo_.Items().Strings();
    if (items.size() < listed_) {
      SendMessageA(window_.Get(), CB_RESETCONTENT, 0, 0);
      listed_ = 0;
      chosen_ = -1;
    }
    for (; listed_ < items.size(); ++listed_) {
      SendMessageA(window_.Get(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[listed_].c_str()));
    }
    if (combo_.ItemHeight() != item_height_) {
      item_height_ = combo_.ItemHeight();
      SendMessageA(window_.Get(), CB_SETITEMHEIGHT, 0, item_height_);
    }
    // Every change of the entries drops the choice: the window is told once, not for each entry.
    if (combo_.ItemIndex() != chosen_) Choose();
  }

  void Choose() {
    chosen_ = combo_.ItemIndex();
    SendMessageA(window_.Get(), CB_SETCURSEL, static_cast<WPARAM>(chosen_), 0);
  }

  ComboBox& combo_;
  size_t listed_ = 0;     // entries the window's list holds
  int item_height_ = -1;  // the item height last sent; none yet
  int chosen_ = -1;       // the entry the window shows chosen
};

}  // namespace

std::unique_ptr<WindowPeer> ComboBox::CreatePeer() { return std::make_unique<ComboBoxPeer>(*this); }

}  // namespace tavorin
