/*
 * Tests ComboBox selection: which changes run OnChange, and how an exception thrown by a handler
 * reaches test::EventErrors.
 */
#include "platform/gui/combo_box.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/form.h"
#include "tests/native/event_errors.h"

namespace tavorin {
namespace {

class ComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { combo.SetParent(&form); }

  Form form;
  ComboBox& combo = form.Create<ComboBox>("ComboBox1");
};

TEST_F(ComboBoxTest, RunsOnChangeForTheUsersPickOnly) {
  std::vector<std::string> changes;
  combo.OnChange = [&](Component& sender) {
    EXPECT_EQ(&sender, &combo);
    changes.push_back(std::to_string(combo.ItemIndex()) + " " + combo.Text());
  };
  combo.Items().Add("alice");
  combo.Items().Add("bob");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  // SetItemIndex and Items().Clear() change the selection without running OnChange. Only
  // UserSelected runs it, so the one recorded change is the pick of bob.
  combo.SetItemIndex(0);
  EXPECT_EQ(combo.Text(), "alice");
  combo.UserSelected(1);
  combo.SetItemIndex(5);  // out of range: none
  EXPECT_EQ(combo.ItemIndex(), -1);
  combo.SetItemIndex(1);
  combo.Items().Clear();
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(changes, std::vector<std::string>{"1 bob"});
}

TEST_F(ComboBoxTest, AnExceptionOfAHandlerGoesToTheHandlerAndTheStateStays) {
  test::EventErrors errors;
  combo.Items().Add("alice");
  combo.OnChange = [](Component&) { throw std::runtime_error("Invalid data type for 'Monday'"); };
  // The handler throws after the selection has been made, so the index stays 0. The exception's
  // message is recorded by EventErrors instead of escaping UserSelected.
  combo.UserSelected(0);
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(errors.messages, std::vector<std::string>{"Invalid data type for 'Monday'"});
}

}  // namespace
}  // namespace tavorin
