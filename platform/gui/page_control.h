#pragma once
// A page control: a row of tabs, one per tab sheet, and the sheet of the chosen tab in front.

#include <string>
#include <vector>

#include "platform/gui/image_list.h"
#include "platform/gui/win_control.h"

namespace tavorin {

class PageControl;

/// One page: the controls placed on it show while its tab is chosen.
class TabSheet : public WinControl {
 public:
  TabSheet();

  /// The text of its tab.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  /// The picture of its tab in the page control's image list; -1 for none.
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int index);
  /// The page control it is a page of.
  tavorin::PageControl* PageControl() const;
  /// Makes it the last page of `page_control`.
  void SetPageControl(tavorin::PageControl* page_control);

 private:
#ifdef _WIN32
  std::unique_ptr<WindowPeer> CreatePeer() override;
#endif

  std::string caption_;
  int image_index_ = -1;
};

/// tsTabs: tabs; tsFlatButtons: the tabs are flat buttons.
enum TTabStyle { tsTabs, tsFlatButtons };

class PageControl : public WinControl {
 public:
  PageControl();

  /// Tabs or flat buttons.
  TTabStyle Style() const { return style_; }
  /// Takes effect only before the window is created.
  void SetStyle(TTabStyle style);
  /// While on, the tab under the mouse is highlighted.
  bool HotTrack() const { return hot_track_; }
  /// Switches hot tracking; before the window is created.
  void SetHotTrack(bool on);
  /// The tabs' pictures; nullptr for none.
  ImageList* Images() const { return images_; }
  /// The list of the tabs' pictures must outlive the page control.
  void SetImages(ImageList* images);

  /// The pages in the order of their tabs.
  std::vector<TabSheet*> Pages() const;
  /// The page in front; nullptr for none.
  TabSheet* ActivePage() const { return active_page_; }
  /// Brings `page` to the front; the focus on a control of the page left goes to the new one.
  void SetActivePage(TabSheet* page);
  /// The index of the page in front; -1 for none.
  int ActivePageIndex() const;

  /// Where the pages lie: the client area less the tab row.
  Rect DisplayRect() const override { return display_rect_; }
  /// The window tells how much of its client area the tab row takes.
  void SetDisplayInsets(const Rect& insets);

  // Input methods.
  /// The user chose tab `index`.
  void UserSelectedPage(int index);
  /// Ctrl+Tab (forward) or Ctrl+Shift+Tab: the next page, round the end.
  void SelectNextPage(bool forward);

 protected:
  void Changed(ControlChange what) override;

 private:
  friend class TabSheet;
#ifdef _WIN32
  std::unique_ptr<WindowPeer> CreatePeer() override;
#endif
  void PagesChanged();

  TTabStyle style_ = tsTabs;
  bool hot_track_ = false;
  ImageList* images_ = nullptr;
  TabSheet* active_page_ = nullptr;
  Rect insets_{4, 44, 4, 4};  // left, top, right, bottom
  Rect display_rect_;
};

}  // namespace tavorin
