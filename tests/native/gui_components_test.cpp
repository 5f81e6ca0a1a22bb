/*
 * Tests of the window library's controls and forms, run without a real screen. A page form fixture
 * drives combo box changes, the Enter and Tab keys and page switching through DialogKeyPressed.
 * Labels, shapes and images paint onto a RecordingCanvas, whose recorded call strings are
 * compared, and label text sizes come from a fixed measurer. Exceptions thrown by event handlers
 * are collected through EventErrors. Further tests check how the form loader wires designed rows
 * and handlers, and how the application picks its main form.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/bitmap_button.h"
#include "platform/gui/combo_box.h"
#include "platform/gui/form.h"
#include "platform/gui/form_loader.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/page_control.h"
#include "platform/gui/shape.h"
#include "platform/gui/text_measurer.h"
#include "platform/system/exception_router.h"
#include "tests/native/gui_recording_canvas.h"
#include "tests/native/scoped_system_look.h"
#include "tests/support/jpeg_samples.h"

namespace tavorin {
namespace {

using test::RecordingCanvas;
using test::ScopedSystemLook;

// Records the exceptions that escape event handlers, for the length of a test.
class EventErrors {
 public:
  // Installs a process-wide exception handler and clears it in the destructor, so an instance must
  // outlive the handler calls whose exceptions it records.
  EventErrors() {
    SetExceptionHandler([this](const CaughtException& caught) { messages.push_back(caught.message); });
  }
  ~EventErrors() { SetExceptionHandler(nullptr); }
  std::vector<std::string> messages;
};

// A page with a combo box and two buttons, the first the default, and a second page.
class PageForm : public ::testing::Test {
 protected:
  // Parents come first, and the first sheet is made active before its controls are added. Tab
  // orders 0 to 2 set the Tab sequence on the first page, and save becomes the default button that
  // Enter clicks.
  void SetUp() override {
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

  // The form is declared before the references, so it exists when their initialisers call Create.
  // Each control is created under a name that FindComponent looks up in the Enter test.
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

// Of the calls here, only UserSelected runs OnChange. SetItemIndex, an out-of-range index and
// clearing the items change the index and text silently, so the handler records just "1 bob".
TEST_F(PageForm, ComboBoxRunsOnChangeForTheUsersPickOnly) {
  std::vector<std::string> changes;
  combo.OnChange = [&](Component& sender) {
    EXPECT_EQ(&sender, &combo);
    changes.push_back(std::to_string(combo.ItemIndex()) + " " + combo.Text());
  };
  combo.Items().Add("alice");
  combo.Items().Add("bob");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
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

// The throwing handler does not undo the pick: ItemIndex stays 0, and the message goes to
// EventErrors instead of escaping the test.
TEST_F(PageForm, AnExceptionOfAHandlerGoesToTheHandlerAndTheStateStays) {
  EventErrors errors;
  combo.Items().Add("alice");
  combo.OnChange = [](Component&) { throw std::runtime_error("Invalid data type for 'Monday'"); };
  combo.UserSelected(0);
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(errors.messages, std::vector<std::string>{"Invalid data type for 'Monday'"});
}

// One Enter case: the control to focus, whether the default button shows, which page is in front
// and the button expected to be clicked.
struct EnterCase {
  const char* name;
  const char* focus;  // the active control's name; "" for none
  bool save_visible;
  bool second_page_in_front;
  const char* clicked;  // "" for none
};

TEST_F(PageForm, EnterClicksTheDefaultButtonWhileItShowsAndNoOtherButtonHasTheFocus) {
  const EnterCase cases[] = {
      {"focus on the combo box", "ComboBox1", true, false, "save"},
      {"no focus", "", true, false, "save"},
      {"focus on the default button", "BitBtnSave", true, false, "save"},
      {"focus on another button", "BitBtnRemove", true, false, "remove"},
      {"default button hidden", "ComboBox1", false, false, ""},
      {"other page in front", "Other", true, true, "other"},
      {"other page in front, focus on its page control", "PageControl1", true, true, ""},
  };
  // The cases share one fixture, so each iteration first resets the recorded clicks, the default
  // button's visibility and the active page.
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    save.SetVisible(c.save_visible);
    pages.SetActivePage(c.second_page_in_front ? &second : &first);
    // The name is looked up on the form and cast to WinControl, so every name in the table must be
    // a windowed control.
    if (*c.focus != '\0') static_cast<WinControl*>(form.FindComponent(c.focus))->SetFocus();
    const bool used = form.DialogKeyPressed(DialogKey::kReturn);
    // DialogKeyPressed reports whether the key was used, which must match whether a click was
    // expected.
    EXPECT_EQ(used, *c.clicked != '\0');
    EXPECT_EQ(clicks, *c.clicked != '\0' ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
  }
}

// From the combo box, Tab goes to save; with save hidden, it skips to remove. After remove the
// focus reaches the page control, and Shift+Tab from there returns to remove.
TEST_F(PageForm, TabMovesTheFocusInTabOrderSkipsHiddenButtonsAndGoesRound) {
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

TEST_F(PageForm, PagesSwitchByMouseAndCtrlTabAndTheFocusFollowsToTheNewPage) {
  EXPECT_TRUE(first.Visible());
  EXPECT_FALSE(second.Visible());
  // UserSelectedPage takes a tab index: 1 shows the second sheet and hides the first, while 7,
  // with only two tabs, is ignored.
  pages.UserSelectedPage(1);
  EXPECT_EQ(pages.ActivePage(), &second);
  EXPECT_FALSE(first.Visible());
  EXPECT_TRUE(second.Visible());
  pages.UserSelectedPage(7);  // no such tab
  EXPECT_EQ(pages.ActivePage(), &second);

  pages.SetActivePage(&first);
  combo.SetFocus();
  // Ctrl+Tab moves to the next page and focuses its first control. From the last page it wraps to
  // page 0, and Ctrl+Shift+Tab steps back from page 0 to page 1.
  EXPECT_TRUE(form.DialogKeyPressed(DialogKey::kCtrlTab));
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  EXPECT_TRUE(other.Focused());  // the first control of the new page
  EXPECT_TRUE(form.DialogKeyPressed(DialogKey::kCtrlTab));  // round the end
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_TRUE(combo.Focused());
  EXPECT_TRUE(form.DialogKeyPressed(DialogKey::kCtrlShiftTab));
  EXPECT_EQ(pages.ActivePageIndex(), 1);
}

// The 928 x 584 client area less 5-pixel margins gives (5, 5, 923, 579), a page control of 918 x
// 574. Insets (4, 44, 4, 4) then leave each sheet at (4, 44, 914, 570), that is 918 - 4 and 574 -
// 4 at the right and bottom.
TEST_F(PageForm, PagesFillThePageControlLessTheTabRow) {
  pages.SetAlign(alClient);
  pages.SetAlignWithMargins(true);
  pages.SetMargins({5, 5, 5, 5});
  form.SetClientSize(928, 584);
  EXPECT_EQ(pages.BoundsRect(), (Rect{5, 5, 923, 579}));
  pages.SetDisplayInsets({4, 44, 4, 4});
  EXPECT_EQ(first.BoundsRect(), (Rect{4, 44, 914, 570}));
  EXPECT_EQ(second.BoundsRect(), first.BoundsRect());
}

// OnShow runs on the first Show only, while Visible is still false. Its exception goes to
// EventErrors without stopping the form from becoming visible.
TEST(Form, OnShowRunsOnceBeforeTheFormIsVisibleAndItsExceptionDoesNotStopTheShow) {
  EventErrors errors;
  Form form;
  std::vector<bool> visible_in_handler;
  form.OnShow = [&](Component&) {
    visible_in_handler.push_back(form.Visible());
    throw std::runtime_error("Failed to get data for 'Monday'");
  };
  EXPECT_FALSE(form.Visible());
  form.Show();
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

struct SnapCase {
  const char* name;
  Rect window;
  Rect snapped;
};

// An edge within kSnapBuffer of the work area moves onto it with the window's size kept. A right
// edge at 1275 shifts the window 5 pixels to 1280, while a left edge 11 pixels away stays put.
TEST(Form, ScreenSnapPutsEdgesWithinTenPixelsOntoTheWorkArea) {
  const Rect work{0, 0, 1280, 994};
  const SnapCase cases[] = {
      {"left edge 10 away", {10, 300, 410, 600}, {0, 300, 400, 600}},
      {"left edge 11 away", {11, 300, 411, 600}, {11, 300, 411, 600}},
      {"left edge past the screen", {-8, 300, 392, 600}, {0, 300, 400, 600}},
      {"top edge", {300, 7, 700, 307}, {300, 0, 700, 300}},
      {"right edge", {875, 300, 1275, 600}, {880, 300, 1280, 600}},
      {"bottom edge", {300, 690, 700, 990}, {300, 694, 700, 994}},
      {"corner", {1, 2, 401, 302}, {0, 0, 400, 300}},
      {"middle", {300, 300, 700, 600}, {300, 300, 700, 600}},
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SnapToEdges(c.window, work, Form::kSnapBuffer), c.snapped);
  }
}

// Lines of 7 pixels a character and 13 pixels a line.
class FixedMeasurer : public TextMeasurer {
 public:
  // Logs each call as "text|font name". The width is 7 times the character count of the longest
  // line and the height 13 times the number of lines, so a trailing '\n' adds a line: "ab\n"
  // measures 14 x 26.
  Size TextExtent(const Font& font, const std::string& text) override {
    measured.push_back(text + "|" + font.Name);
    int lines = 1;
    size_t longest = 0;
    size_t length = 0;
    for (char c : text) {
      if (c == '\n') {
        ++lines;
        length = 0;
      } else {
        longest = std::max(longest, ++length);
      }
    }
    return {static_cast<int>(longest) * 7, lines * 13};
  }
  std::vector<std::string> measured;
};

class LabelTest : public ::testing::Test {
 protected:
  // The earlier measurer is kept and restored in TearDown, so later tests measure with whatever
  // was installed before.
  void SetUp() override { previous_ = SetTextMeasurer(&measurer); }
  void TearDown() override { SetTextMeasurer(previous_); }
  FixedMeasurer measurer;
  TextMeasurer* previous_ = nullptr;
};

// The caption has 17 characters plus a trailing line feed, so it takes 2 lines. The label becomes
// 119 x 26 at its own left and top, replacing the 73 x 19 it was given.
TEST_F(LabelTest, SizesItselfToItsCaptionATrailingLineFeedIncluded) {
  Form form;
  auto& label = form.Create<Label>("LabelAppVersion");
  label.SetParent(&form);
  label.SetBounds(168, 102, 73, 19);
  label.SetCaption("Version: 1.0.0.20\n");
  EXPECT_EQ(label.BoundsRect(), (Rect{168, 102, 168 + 17 * 7, 102 + 2 * 13}));
  Font big;
  big.Name = "Tahoma";
  big.Height = -27;
  // Changing the font remeasures the caption under the new font's name.
  label.SetFont(big);
  EXPECT_EQ(measurer.measured.back(), "Version: 1.0.0.20\n|Tahoma");
  // With AutoSize off, the shorter caption keeps the earlier width of 119.
  label.SetAutoSize(false);
  label.SetCaption("Version: 1");
  EXPECT_EQ(label.Width(), 17 * 7);
}

// "Click" measures 35 x 13, so the zero-sized label grows to (168, 154, 203, 167). The blue font
// set by the enter handler shows up in the painted text.
TEST_F(LabelTest, PaintsOnlyItsTextWhileTransparentAndRaisesItsMouseEvents) {
  Form form;
  auto& label = form.Create<Label>("LabelAppWebPage");
  label.SetParent(&form);
  label.SetBounds(168, 154, 0, 0);
  label.SetCaption("Click");
  std::vector<std::string> events;
  label.OnMouseEnter = [&](Component&) {
    events.push_back("enter");
    Font font = label.GetFont();
    font.Color = clBlue;
    label.SetFont(font);
  };
  label.OnMouseLeave = [&](Component&) { events.push_back("leave"); };
  label.OnClick = [&](Component&) { events.push_back("click"); };
  form.MouseMoved({170, 160});
  // The press at (170, 160) and the release at (171, 160) both fall inside the label, giving a
  // click; the move to (400, 400) leaves it.
  form.MousePressed({170, 160});
  form.MouseReleased({171, 160});
  form.MouseMoved({400, 400});
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "click", "leave"}));
  RecordingCanvas canvas;
  label.Paint(canvas);
  EXPECT_EQ(canvas.calls, std::vector<std::string>{"text 168,154,203,167 Click Tahoma 00FF0000"});
  label.SetTransparent(false);
  label.SetColor(clWhite);
  canvas.calls.clear();
  label.Paint(canvas);
  // Once opaque, the label fills its rectangle in its own colour before anything else.
  EXPECT_EQ(canvas.calls.front(), "fill 168,154,203,167 00FFFFFF");
}

// "Tavorin" measures 49 x 13. Themed, the label paints only its text. Classic, it fills in the
// form's silver, follows the form to white, and once given red keeps red even when the form goes
// back to silver.
TEST_F(LabelTest, IsTransparentOnlyWhileThemesAreActiveAndOpaqueInItsParentsColourUntilItHasItsOwn) {
  for (const bool themed : {true, false}) {
    SCOPED_TRACE(themed ? "themed" : "classic");
    const ScopedSystemLook look({.themes_active = themed});
    Form form;
    form.SetColor(clSilver);
    auto& label = form.Create<Label>("LabelAppName");
    label.SetParent(&form);
    label.SetBounds(168, 63, 0, 0);
    label.SetCaption("Tavorin");
    EXPECT_EQ(label.Transparent(), themed);
    RecordingCanvas canvas;
    label.Paint(canvas);
    if (themed) {
      EXPECT_EQ(canvas.calls, std::vector<std::string>{"text 168,63,217,76 Tavorin Tahoma FF000008"});
      continue;
    }
    EXPECT_EQ(canvas.calls.front(), "fill 168,63,217,76 00C0C0C0");
    form.SetColor(clWhite);
    canvas.calls.clear();
    label.Paint(canvas);
    EXPECT_EQ(canvas.calls.front(), "fill 168,63,217,76 00FFFFFF");
    label.SetColor(clRed);
    form.SetColor(clSilver);
    canvas.calls.clear();
    label.Paint(canvas);
    EXPECT_EQ(canvas.calls.front(), "fill 168,63,217,76 000000FF");
  }
}

// Bounds are left, top, width and height, so (478, 354, 16, 16) paints (478, 354, 494, 370). The
// first paint uses the default white brush and black pen.
TEST(Shape, DefaultsToWhiteInBlackAndFillsItsPlaceInItsColours) {
  Shape shape;
  shape.SetBounds(478, 354, 16, 16);
  RecordingCanvas canvas;
  shape.Paint(canvas);
  shape.SetBounds(86, 352, 20, 16);
  shape.SetBrushColor(clRed);
  shape.SetPenColor(clRed);
  shape.Paint(canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"rectangle 478,354,494,370 00FFFFFF pen 00000000",
                                                    "rectangle 86,352,106,368 000000FF pen 000000FF"}));
}

class ImageTest : public ::testing::Test {
 protected:
  // Encodes an RGB JPEG of the given size in which every sample is 128, then loads it into the
  // picture. Only the picture's size matters to these tests.
  void LoadPicture(Image& image, int width, int height) {
    const std::vector<uint8_t> samples(static_cast<size_t>(width) * height * 3, 128);
    const std::vector<uint8_t> jpeg = test::EncodeJpeg(width, height, test::SampleColors::kRgb, samples);
    image.Picture().LoadJpeg(jpeg.data(), jpeg.size());
  }
};

// Aligned to the client area, the control stays 910 x 526 despite AutoSize. Centring offsets the
// 1000 x 100 picture by (910 - 1000) / 2 = -45 and (526 - 100) / 2 = 213; uncentred, it starts at
// (0, 0). Both paints are clipped to the control.
TEST_F(ImageTest, ACentredPictureIsDrawnAtItsOwnSizeAndCutOffAtTheControlsEdges) {
  Form form;
  auto& image = form.Create<Image>("Image1");
  image.SetParent(&form);
  image.SetAlign(alClient);
  image.SetAutoSize(true);
  image.SetCenter(true);
  form.SetClientSize(910, 526);
  LoadPicture(image, 1000, 100);
  EXPECT_EQ(image.BoundsRect(), (Rect{0, 0, 910, 526}));  // aligned: the picture gives no size
  RecordingCanvas canvas;
  image.Paint(canvas);
  image.SetCenter(false);
  image.Paint(canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"bitmap 1000x100 at -45,213 clip 0,0,910,526",
                                                    "bitmap 1000x100 at 0,0 clip 0,0,910,526"}));
}

// Unaligned, AutoSize takes the picture's size: (24, 63) plus 115 x 75 gives right 139 and bottom
// 138. An image with no picture paints nothing.
TEST_F(ImageTest, AutoSizeGivesAnUnalignedControlThePicturesSize) {
  Image image;
  image.SetBounds(24, 63, 10, 10);
  image.SetAutoSize(true);
  LoadPicture(image, 115, 75);
  EXPECT_EQ(image.BoundsRect(), (Rect{24, 63, 139, 138}));
  RecordingCanvas canvas;
  Image empty;
  empty.Paint(canvas);
  EXPECT_TRUE(canvas.calls.empty());
}

// A form whose rows name the active page before the pages are there, and bind its handlers.
struct DesignedForm : Form {
  using Loader = FormLoader<DesignedForm>;

  // Default member initialisers run before this body, so every control exists when Load places the
  // rows. The page control's row names second as the active page before the sheet rows, and the
  // test shows it ends up active.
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

  PageControl& pages = Create<PageControl>("pages");
  TabSheet& first = Create<TabSheet>("first");
  TabSheet& second = Create<TabSheet>("second");
  Label& link = Create<Label>("link");
  ComboBox& choice = Create<ComboBox>("choice");
  std::vector<std::string> events;
};

// Handlers left null in the design stay unset, so OnChange and OnMouseEnter test false. Shown and
// Clicked, bound by the rows, record into events.
TEST(FormLoader, PlacesTheRowsChoosesTheActivePageLastAndBindsTheFormsHandlers) {
  DesignedForm form;
  EXPECT_EQ(form.pages.Pages(), (std::vector<TabSheet*>{&form.first, &form.second}));
  EXPECT_EQ(form.pages.ActivePage(), &form.second);
  EXPECT_EQ(form.second.Controls(), (std::vector<Control*>{&form.link, &form.choice}));
  EXPECT_EQ(form.link.BoundsRect(), (Rect{10, 20, 40, 33}));
  EXPECT_EQ(form.choice.TabOrder(), 3);
  EXPECT_EQ(form.choice.ItemHeight(), 19);
  EXPECT_FALSE(form.choice.OnChange);
  EXPECT_FALSE(form.link.OnMouseEnter);
  form.Show();
  form.link.Clicked();
  EXPECT_EQ(form.events, (std::vector<std::string>{"show ", "click link"}));
}

// Throws from its constructor so that CreateForm's failure path can be checked.
struct FailingForm : Form {
  FailingForm() { throw std::runtime_error("no window"); }
};

// A failed CreateForm leaves its pointer null and no main form, so the next successful form,
// first, becomes the main one, owned by the application.
TEST(Application, TheFirstFormCreatedIsTheMainOneAndAFailedConstructionLeavesNone) {
  Application application;
  EXPECT_EQ(Application::Instance(), &application);
  FailingForm* failed = nullptr;
  EXPECT_THROW(application.CreateForm(failed), std::runtime_error);
  EXPECT_EQ(failed, nullptr);
  EXPECT_EQ(application.MainForm(), nullptr);
  Form* first = nullptr;
  Form* second = nullptr;
  application.CreateForm(first);
  application.CreateForm(second);
  EXPECT_EQ(first->Owner(), &application);
  EXPECT_EQ(application.MainForm(), first);
  application.SetTitle("Tavorin");
  EXPECT_EQ(application.Title(), "Tavorin");
}

}  // namespace
}  // namespace tavorin
