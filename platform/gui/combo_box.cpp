/*
 * Holds a combo box's entries, style, item height and chosen index. Code changes only report
 * kContent or kText to the peer and run no event, while UserSelected records the user's pick and
 * runs OnChange.
 */
#include "platform/gui/combo_box.h"

#include "platform/gui/event_exception.h"

namespace tavorin {

ComboBox::ComboBox() {
  SetTabStop(true);
  SetColor(clWindow);
  // Any edit of the entries drops the choice before the peer catches up.
  items_.SetOnChange([this] {
    item_index_ = -1;
    Changed(ControlChange::kContent);
  });
}

void ComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  Changed(ControlChange::kContent);
}

void ComboBox::SetItemHeight(int height) {
  item_height_ = height;
  Changed(ControlChange::kContent);
}

void ComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= items_.Count()) index = -1;
  // An unchanged choice reports nothing.
  if (index == item_index_) return;
  item_index_ = index;
  Changed(ControlChange::kText);
}

std::string ComboBox::Text() const { return item_index_ >= 0 ? items_[item_index_] : std::string(); }

void ComboBox::UserSelected(int index) {
  if (index < 0 || index >= items_.Count()) index = -1;
  // The window shows the pick already; only the state follows.
  item_index_ = index;
  RunEvent(OnChange, *this);
}

}  // namespace tavorin
