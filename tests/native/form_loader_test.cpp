/*
 * Checks that a FormLoader builds the layout described by a form header and a list of rows, and
 * wires the form's own member functions in as event handlers. Each row names a component created
 * as a member, then its parent, alignment, bounds, tab order and a design for its kind. The test
 * reads the result back through the components' getters. It then fires the show and click events
 * to see the bound handlers run.
 */
#include "platform/gui/form_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tavorin {
namespace {

// A form whose rows name the active page before the pages are there, and bind its handlers.
struct DesignedForm : Form {
  using Loader = FormLoader<DesignedForm>;

  // Runs after the member initialisers below, so every reference in the rows already names a
  // created component. The page control's design names second as its active page even though
  // second is only placed two rows later.
  DesignedForm() {
    Loader(*this).Load(
        {"Designed", 300, 200, clWhite, Font{}, poScreenCenter, false, 0, &DesignedForm::Shown},
        {
            {pages, *this, alClient, {}, std::nullopt, 0,
             PageControlDesign{{5, 5, 5, 5}, tsTabs, false, nullptr, &second}},
            {first, pages, alClient, {}, std::nullopt, kNoTabStop, TabSheetDesign{"First", -1}},
            {second, pages, alClient, {}, std::nullopt, kNoTabStop, TabSheetDesign{"Second", -1}},
            {link, second, alNone, {10, 20, 40, 33}, std::nullopt, kNoTabStop,
             Loader::LabelDesign{"Link", &DesignedForm::Clicked}},
            {choice, second, alNone, {10, 50, 110, 77}, std::nullopt, 3,
             Loader::ComboBoxDesign{csDropDownList, 19, nullptr}},
        });
  }
  void Shown(Component& Sender) { events.push_back("show " + Sender.Name()); }
  void Clicked(Component& Sender) { events.push_back("click " + Sender.Name()); }

  // These are declared after the constructor but initialised before its body runs, in this order.
  // The name passed to Create is what Name() later returns, which is why the click records "click
  // link".
  PageControl& pages = Create<PageControl>("pages");
  TabSheet& first = Create<TabSheet>("first");
  TabSheet& second = Create<TabSheet>("second");
  Label& link = Create<Label>("link");
  ComboBox& choice = Create<ComboBox>("choice");
  std::vector<std::string> events;
};

TEST(FormLoader, PlacesTheRowsChoosesTheActivePageLastAndBindsTheFormsHandlers) {
  DesignedForm form;
  EXPECT_EQ(form.pages.Pages(), (std::vector<TabSheet*>{&form.first, &form.second}));
  EXPECT_EQ(form.pages.ActivePage(), &form.second);
  EXPECT_EQ(form.second.Controls(), (std::vector<Control*>{&form.link, &form.choice}));
  EXPECT_EQ(form.link.BoundsRect(), (Rect{10, 20, 40, 33}));
  EXPECT_EQ(form.choice.TabOrder(), 3);
  EXPECT_EQ(form.choice.ItemHeight(), 19);
  // The null handler in the combo box design leaves OnChange unset. The label's design binds only
  // a click, so OnMouseEnter stays unset too.
  EXPECT_FALSE(form.choice.OnChange);
  EXPECT_FALSE(form.link.OnMouseEnter);
  form.Show();
  form.link.Clicked();
  // The Sender of the show event has an empty name, so its entry ends in a space. The click's
  // Sender is the label named link.
  EXPECT_EQ(form.events, (std::vector<std::string>{"show ", "click link"}));
}

}  // namespace
}  // namespace tavorin
