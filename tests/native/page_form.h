#pragma once
// A form with a page control of two pages: on the first a combo box and two buttons, the
// first of them the default, on the second one more button. The buttons' clicks are written
// down. Nothing has the focus yet.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gui/bitmap_button.h"
#include "platform/gui/combo_box.h"
#include "platform/gui/form.h"
#include "platform/gui/page_control.h"

namespace tavorin::test {

struct PageForm {
  PageForm() {
    pages.SetParent(&form);
    first.SetPageControl(&pages);
    second.SetPageControl(&pages);
    pages.SetActivePage(&first);
    for (WinControl* control : std::initializer_list<WinControl*>{&combo, &save, &remove}) control->SetParent(&first);
    other.SetParent(&second);
    combo.SetTabOrder(0);
    save.SetTabOrder(1);
    remove.SetTabOrder(2);
    save.SetDefault(true);
    save.OnClick = [this](Component&) { clicks.push_back("save"); };
    remove.OnClick = [this](Component&) { clicks.push_back("remove"); };
    other.OnClick = [this](Component&) { clicks.push_back("other"); };
  }

  Form form;
  PageControl& pages = form.Create<PageControl>("PageControl1");
  TabSheet& first = form.Create<TabSheet>("TabSheet1");
  TabSheet& second = form.Create<TabSheet>("TabSheet2");
  ComboBox& combo = form.Create<ComboBox>("ComboBox1");
  BitmapButton& save = form.Create<BitmapButton>("BitBtnSave");
  BitmapButton& remove = form.Create<BitmapButton>("BitBtnRemove");
  BitmapButton& other = form.Create<BitmapButton>("Other");
  std::vector<std::string> clicks;
};

}  // namespace tavorin::test
