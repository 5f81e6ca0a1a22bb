/*
 * Tab sheets are children of a page control, and Pages lists them in child order; a change of a
 * sheet's caption, picture or page control reports to the page control as a content change. Only
 * the active sheet is visible, and changing it carries the keyboard focus across when the focus
 * lay on the old sheet.
 */
#include "platform/gui/page_control.h"

#include <algorithm>
#include <utility>

namespace tavorin {

TabSheet::TabSheet() {
  SetAlign(alClient);
  SetVisible(false);
}

void TabSheet::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (tavorin::PageControl* pages = PageControl()) pages->PagesChanged();
}

void TabSheet::SetImageIndex(int index) {
  image_index_ = index;
  if (tavorin::PageControl* pages = PageControl()) pages->PagesChanged();
}

PageControl* TabSheet::PageControl() const { return dynamic_cast<tavorin::PageControl*>(Parent()); }

void TabSheet::SetPageControl(tavorin::PageControl* page_control) {
  // Read before SetParent, after which PageControl() answers the new parent.
  tavorin::PageControl* old = PageControl();
  SetParent(page_control);
  if (old != nullptr) old->PagesChanged();
  if (page_control != nullptr) {
    SetVisible(page_control->active_page_ == this);
    page_control->PagesChanged();
  }
}

PageControl::PageControl() {
  SetTabStop(true);
}

void PageControl::SetStyle(TTabStyle style) {
  style_ = style;
  Changed(ControlChange::kContent);
}

void PageControl::SetHotTrack(bool on) {
  hot_track_ = on;
  Changed(ControlChange::kContent);
}

void PageControl::SetImages(ImageList* images) {
  images_ = images;
  Changed(ControlChange::kContent);
}

std::vector<TabSheet*> PageControl::Pages() const {
  std::vector<TabSheet*> pages;
  for (Control* control : Controls()) {
    if (auto* page = dynamic_cast<TabSheet*>(control)) pages.push_back(page);
  }
  return pages;
}

void PageControl::SetActivePage(TabSheet* page) {
  // A sheet of another control is ignored; nullptr leaves no page in front.
  if (page != nullptr && page->PageControl() != this) return;
  if (page == active_page_) return;
  TabSheet* old = active_page_;
  active_page_ = page;
  WinControl* focus = Root().ActiveControl();
  bool focus_on_old = false;
  // Walks up from the focused control through its parents to find whether the focus lies on or
  // inside the old page.
  for (Control* control = focus; control != nullptr && old != nullptr; control = control->Parent()) {
    if (control == old) focus_on_old = true;
  }
  if (page != nullptr) page->SetVisible(true);
  if (old != nullptr) old->SetVisible(false);
  Changed(ControlChange::kText);
  if (focus_on_old) {
    // The focus goes to the new page's first control, or to the page control when there is none.
    WinControl* first = page != nullptr ? page->FindNextControl(nullptr, true) : nullptr;
    (first != nullptr ? first : static_cast<WinControl*>(this))->SetFocus();
  }
}

int PageControl::ActivePageIndex() const {
  const std::vector<TabSheet*> pages = Pages();
  const auto found = std::find(pages.begin(), pages.end(), active_page_);
  return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

void PageControl::SetDisplayInsets(const Rect& insets) {
  insets_ = insets;
  Changed(ControlChange::kBounds);
}

void PageControl::UserSelectedPage(int index) {
  const std::vector<TabSheet*> pages = Pages();
  if (index >= 0 && index < static_cast<int>(pages.size())) SetActivePage(pages[static_cast<size_t>(index)]);
}

void PageControl::SelectNextPage(bool forward) {
  const int count = static_cast<int>(Pages().size());
  if (count == 0) return;
  const int index = ActivePageIndex();
  // With 3 pages and index 2, forward gives (2 + 1) % 3 = 0 and backward (2 + 2) % 3 = 1; adding
  // count - 1 keeps the sum non-negative.
  UserSelectedPage(index < 0 ? 0 : (index + (forward ? 1 : count - 1)) % count);
}

void PageControl::Changed(ControlChange what) {
  if (what == ControlChange::kBounds) {
    // With the default insets and a height of 30, max keeps the bottom at 44 rather than 26.
    display_rect_ = {insets_.Left, insets_.Top, std::max(insets_.Left, Width() - insets_.Right),
                     std::max(insets_.Top, Height() - insets_.Bottom)};
  }
  WinControl::Changed(what);
}

void PageControl::PagesChanged() { Changed(ControlChange::kContent); }

}  // namespace tavorin
