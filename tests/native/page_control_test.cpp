#include "platform/gui/page_control.h"

#include <gtest/gtest.h>

#include "tests/native/page_form.h"

namespace tavorin {
namespace {

class PageControlTest : public ::testing::Test, public test::PageForm {};

TEST_F(PageControlTest, PagesSwitchByMouseAndCtrlTabAndTheFocusFollowsToTheNewPage) {
  EXPECT_TRUE(first.Visible());
  EXPECT_FALSE(second.Visible());
  pages.UserSelectedPage(1);
  EXPECT_EQ(pages.ActivePage(), &second);
  EXPECT_FALSE(first.Visible());
  EXPECT_TRUE(second.Visible());
  pages.UserSelectedPage(7);  // no such tab
  EXPECT_EQ(pages.ActivePage(), &second);

  pages.SetActivePage(&first);
  combo.SetFocus();
  EXPECT_TRUE(form.DialogKeyPressed(DialogKey::kCtrlTab));
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  EXPECT_TRUE(other.Focused());  // the first control of the new page
  EXPECT_TRUE(form.DialogKeyPressed(DialogKey::kCtrlTab));  // round the end
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_TRUE(combo.Focused());
  EXPECT_TRUE(form.DialogKeyPressed(DialogKey::kCtrlShiftTab));
  EXPECT_EQ(pages.ActivePageIndex(), 1);
}

TEST_F(PageControlTest, PagesFillThePageControlLessTheTabRow) {
  pages.SetAlign(alClient);
  pages.SetAlignWithMargins(true);
  pages.SetMargins({5, 5, 5, 5});
  form.SetClientSize(928, 584);
  EXPECT_EQ(pages.BoundsRect(), (Rect{5, 5, 923, 579}));
  pages.SetDisplayInsets({4, 44, 4, 4});
  EXPECT_EQ(first.BoundsRect(), (Rect{4, 44, 914, 570}));
  EXPECT_EQ(second.BoundsRect(), first.BoundsRect());
}

}  // namespace
}  // namespace tavorin
