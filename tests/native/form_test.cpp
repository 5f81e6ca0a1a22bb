/*
 * Exercises Form through its dialog keys, its show and close events and the edge-snapping helper.
 * The Enter and Tab tests use a test::PageForm, which has a page control, a combo box and buttons
 * whose clicks are logged in clicks. An OnShow handler that throws shows the form passing the
 * escaping exception to the handler that test::EventErrors installs, while the show still goes
 * ahead. The snapping cases are plain rectangle arithmetic against one fixed work area.
 */
#include "platform/gui/form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/native/event_errors.h"
#include "tests/native/page_form.h"

namespace tavorin {
namespace {

// Joins the gtest fixture with PageForm, so a TEST_F body can name form, combo, save, remove and
// pages directly.
class FormWithPages : public ::testing::Test, public test::PageForm {};

TEST(Form, EnterClicksTheDefaultButtonWhileItShowsAndNoOtherButtonHasTheFocus) {
  struct Case {
    const char* name;
    const char* focus;  // the active control's name; "" for none
    bool save_visible;
    bool second_page_in_front;
    const char* clicked;  // "" for none
  };
  // The last two cases put the second page in front, so save does not count as showing even though
  // it is visible. There, Enter clicks the focused button Other, and with only the page control
  // focused it clicks nothing.
  const Case cases[] = {
      {"focus on the combo box", "ComboBox1", true, false, "save"},
      {"no focus", "", true, false, "save"},
      {"focus on the default button", "BitBtnSave", true, false, "save"},
      {"focus on another button", "BitBtnRemove", true, false, "remove"},
      {"default button hidden", "ComboBox1", false, false, ""},
      {"other page in front", "Other", true, true, "other"},
      {"other page in front, focus on its page control", "PageControl1", true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::PageForm f;  // a form of its own: the focus of a case before stays till another takes it
    f.save.SetVisible(c.save_visible);
    f.pages.SetActivePage(c.second_page_in_front ? &f.second : &f.first);
    if (*c.focus != '\0') static_cast<WinControl*>(f.form.FindComponent(c.focus))->SetFocus();
    // The key counts as used exactly when some button was clicked.
    const bool used = f.form.DialogKeyPressed(DialogKey::kReturn);
    EXPECT_EQ(used, *c.clicked != '\0');
    EXPECT_EQ(f.clicks, *c.clicked != '\0' ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
  }
}

// From the combo box the expected order is save, remove, then the page control. Once save is
// hidden, Tab steps from the combo box straight to remove.
TEST_F(FormWithPages, TabMovesTheFocusInTabOrderSkipsHiddenButtonsAndGoesRound) {
  combo.SetFocus();
  form.DialogKeyPressed(DialogKey::kTab);
  EXPECT_TRUE(save.Focused());
  save.SetVisible(false);
  combo.SetFocus();
  form.DialogKeyPressed(DialogKey::kTab);
  EXPECT_TRUE(remove.Focused());
  form.DialogKeyPressed(DialogKey::kTab);
  EXPECT_TRUE(pages.Focused());
  form.DialogKeyPressed(DialogKey::kShiftTab);
  EXPECT_TRUE(remove.Focused());
}

TEST(Form, OnShowRunsOnceBeforeTheFormIsVisibleAndItsExceptionDoesNotStopTheShow) {
  // Constructed before the form, so it is destroyed after the form and its handler stays installed
  // for the form's whole life.
  test::EventErrors errors;
  Form form;
  std::vector<bool> visible_in_handler;
  form.OnShow = [&](Component&) {
    visible_in_handler.push_back(form.Visible());
    throw std::runtime_error("Failed to get data for 'Monday'");
  };
  EXPECT_FALSE(form.Visible());
  form.Show();
  // A second Show must not run OnShow again, which is why the handler's log holds a single entry.
  form.Show();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(visible_in_handler, std::vector<bool>{false});
  EXPECT_EQ(errors.messages, std::vector<std::string>{"Failed to get data for 'Monday'"});
}

TEST(Form, CloseHidesTheFormAndTellsTheApplication) {
  Form form;
  int closed = 0;
  form.SetOnClosed([&] { ++closed; });
  form.Show();
  form.Close();
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(closed, 1);
}

TEST(Form, ScreenSnapPutsEdgesWithinTenPixelsOntoTheWorkArea) {
  struct Case {
    const char* name;
    Rect window;
    Rect snapped;
  };
  const Rect work{0, 0, 1280, 994};
  const Case cases[] = {
      {"left edge 10 away", {10, 300, 410, 600}, {0, 300, 400, 600}},
      {"left edge 11 away", {11, 300, 411, 600}, {11, 300, 411, 600}},
      {"left edge past the screen", {-8, 300, 392, 600}, {0, 300, 400, 600}},
      {"top edge", {300, 7, 700, 307}, {300, 0, 700, 300}},
      {"right edge", {875, 300, 1275, 600}, {880, 300, 1280, 600}},
      {"bottom edge", {300, 690, 700, 990}, {300, 694, 700, 994}},
      {"corner", {1, 2, 401, 302}, {0, 0, 400, 300}},
      {"middle", {300, 300, 700, 600}, {300, 300, 700, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An edge within kSnapBuffer of a work-area edge is moved onto it, and the window keeps its
    // size. A right edge at 1275 is 5 from 1280, so the window shifts right by 5 to span
    // 880..1280. A left edge at -8 also snaps to 0, but one 11 away is left alone.
    EXPECT_EQ(SnapToEdges(c.window, work, Form::kSnapBuffer), c.snapped);
  }
}

}  // namespace
}  // namespace tavorin
