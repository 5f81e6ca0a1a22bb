// The combo box's window under Wine follows the control's entries, each entry sent to it once.
// Windows need a display: window_gtest.sh runs this program on one.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/gui/combo_box.h"
#include "platform/gui/form.h"
#include "platform/gui/window_peer_win32.h"

namespace tavorin {
namespace {

constexpr UINT_PTR kCounterId = 77;

// Counts of the two list messages that reach the window after SetUp, kept separately for each
// test.
struct Sent {
  int resets = 0;
  int adds = 0;
};

// data is the Sent given to SetWindowSubclass. Each message is counted and then passed on through
// DefSubclassProc, so the control still handles it.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
  auto* sent = reinterpret_cast<Sent*>(data);
  if (message == CB_RESETCONTENT) ++sent->resets;
  if (message == CB_ADDSTRING) ++sent->adds;
  return DefSubclassProc(window, message, wparam, lparam);
}

// The entries that the window's list holds.
std::vector<std::string> Listed(HWND window) {
  std::vector<std::string> listed;
  const auto count = static_cast<int>(SendMessageA(window, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // CB_GETLBTEXTLEN gives the length without the NUL, and CB_GETLBTEXT writes the NUL into the
    // string's terminator slot.
    std::string text(static_cast<size_t>(SendMessageA(window, CB_GETLBTEXTLEN, i, 0)), '\0');
    SendMessageA(window, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    listed.push_back(text);
  }
  return listed;
}

class ComboBoxWin32 : public ::testing::Test {
 protected:
  // "before" is added while no handle exists and the subclass is set after the handle is made, so
  // that entry reaches the window uncounted.
  void SetUp() override {
    combo.SetParent(&form);
    combo.SetBounds(10, 10, 200, 27);
    combo.SetStyle(csDropDownList);
    combo.Items().Add("before");
    form.CreateHandle();
    window = static_cast<Win32Peer*>(combo.Peer())->Window();
    ASSERT_TRUE(SetWindowSubclass(window, &CountingProc, kCounterId, reinterpret_cast<DWORD_PTR>(&sent)));
  }
  void TearDown() override { RemoveWindowSubclass(window, &CountingProc, kCounterId); }

  Form form;
  ComboBox& combo = form.Create<ComboBox>("ComboBox1");
  HWND window = nullptr;
  Sent sent;
};

TEST_F(ComboBoxWin32, EachEntryReachesTheWindowOnceAndEmptyingResetsItOnce) {
  EXPECT_EQ(Listed(window), std::vector<std::string>{"before"});
  combo.Items().Clear();
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) {
    names.push_back("Account" + std::to_string(i));
    combo.Items().Add(names.back());
  }
  // Emptying a filled list sends one reset, and each of the 300 additions sends one add.
  EXPECT_EQ(sent.resets, 1);
  EXPECT_EQ(sent.adds, 300);
  EXPECT_EQ(Listed(window), names);

  combo.SetItemIndex(2);
  EXPECT_EQ(SendMessageA(window, CB_GETCURSEL, 0, 0), 2);
  combo.Items().Add("last");
  names.push_back("last");
  EXPECT_EQ(Listed(window), names);
  EXPECT_EQ(SendMessageA(window, CB_GETCURSEL, 0, 0), CB_ERR) << "a change of the entries drops the choice";

  combo.Items().Clear();
  combo.Items().Clear();
  combo.Items().Add("again");
  // The second Clear of an already empty list sends nothing, so resets grow by one. The adds are
  // the 300 names, "last" and "again", 302 in all.
  EXPECT_EQ(sent.resets, 2);
  EXPECT_EQ(sent.adds, 302);
  EXPECT_EQ(Listed(window), std::vector<std::string>{"again"});
}

TEST_F(ComboBoxWin32, ANewItemHeightKeepsTheEntries) {
  combo.SetItemHeight(19);
  EXPECT_EQ(Listed(window), std::vector<std::string>{"before"});
  // Changing the item height must neither reset nor refill the list.
  EXPECT_EQ(sent.resets + sent.adds, 0);
}

}  // namespace
}  // namespace tavorin
