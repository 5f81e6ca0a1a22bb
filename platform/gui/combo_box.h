#pragma once
// A combo box: a list of entries of which one may be chosen. Code that sets the choice runs no
// event; a pick by the user runs OnChange.

#include <string>

#include "platform/gui/string_list.h"
#include "platform/gui/win_control.h"

namespace tavorin {

/// csDropDownList: pick only, no typing; csDropDown: an edit field over the list.
enum TComboBoxStyle { csDropDown, csDropDownList };

class ComboBox : public WinControl {
 public:
  ComboBox();

  /// Pick only, or an edit field over the list.
  TComboBoxStyle Style() const { return style_; }
  /// Takes effect only before the window is created.
  void SetStyle(TComboBoxStyle style);
  /// The height of one entry of the list, in pixels.
  int ItemHeight() const { return item_height_; }
  void SetItemHeight(int height);
  /// The entries; changing them drops the choice.
  StringList& Items() { return items_; }
  /// The entries, read only.
  const StringList& Items() const { return items_; }
  /// The chosen entry, -1 for none.
  int ItemIndex() const { return item_index_; }
  /// Chooses entry `index` (-1 or out of range: none) without running OnChange.
  void SetItemIndex(int index);
  /// The chosen entry's text; empty when none is chosen.
  std::string Text() const;

  /// Runs when the user picks an entry, with the mouse or the keys.
  NotifyEvent OnChange;

  /// Input method: the user picked entry `index`.
  void UserSelected(int index);

 private:
#ifdef _WIN32
  std::unique_ptr<WindowPeer> CreatePeer() override;
#endif

  StringList items_;
  TComboBoxStyle style_ = csDropDown;
  int item_height_ = 13;
  int item_index_ = -1;
};

}  // namespace tavorin
