// The library's windows under Wine: a system control's messages reach its control through the
// window procedure it is given, its notifications reach it through its parent, and a control
// that shows marks just what changed for repainting.
// Windows need a display: window_gtest.sh runs this program on one.
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/gui/combo_box.h"
#include "platform/gui/form.h"
#include "platform/gui/string_grid.h"
#include "platform/gui/window_peer_win32.h"

namespace tavorin {
namespace {

HWND WindowOf(const WinControl& control) { return static_cast<Win32Peer*>(control.Peer())->Window(); }

TEST(WindowPeerWin32, ASystemControlHearsItsMessagesAndItsNotifications) {
  Form form;
  auto& combo = form.Create<ComboBox>("ComboBox1");
  combo.SetParent(&form);
  combo.SetBounds(10, 10, 200, 27);
  combo.SetStyle(csDropDownList);
  combo.Items().Add("first");
  combo.Items().Add("second");
  int changes = 0;
  combo.OnChange = [&](Component&) { ++changes; };
  form.CreateHandle();
  const HWND window = WindowOf(combo);
  ASSERT_EQ(Win32Peer::FromWindow(window), combo.Peer());

  SetFocus(window);
  EXPECT_TRUE(combo.Focused()) << "WM_SETFOCUS reaches the control";
  // The combo box's own procedure moves the choice and tells the form, which hands it on.
  SendMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(SendMessageA(window, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(changes, 1);
}

TEST(WindowPeerWin32, AControlThatShowsMarksJustTheCellThatChanged) {
  Form form;
  form.SetClientSize(300, 200);
  auto& grid = form.Create<StringGrid>("StringGrid1");
  grid.SetParent(&form);
  grid.SetBounds(10, 10, 250, 150);
  form.CreateHandle();
  const HWND window = WindowOf(grid);
  // Changed before the show: the window is painted whole when it comes up.
  grid.SetCell(1, 1, "before");
  form.Show();
  ValidateRect(window, nullptr);
  grid.SetCell(2, 1, "shown");
  RECT marked{};
  ASSERT_TRUE(GetUpdateRect(window, &marked, FALSE));
  const Rect cell = grid.CellRect(2, 1);
  EXPECT_EQ(marked.left, cell.Left);
  EXPECT_EQ(marked.top, cell.Top);
  EXPECT_EQ(marked.right, cell.Right);
  EXPECT_EQ(marked.bottom, cell.Bottom);
}

}  // namespace
}  // namespace tavorin
