/*
 * Tests the editor window TForm1 built on fake services. The tests check its designed caption,
 * font, layout, tab orders, child order, label transparency under both system looks, and fixed
 * content. They also cover the link's hover and click, and the version caption. FormShowTest runs
 * FormShow in a working folder of its own, where the background picture is looked for, with two
 * accounts and one stored week. It then follows the chosen account through the grid, the buttons,
 * the background and the save, select and remove handlers.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/schedule_store.h"
#include "editor/resources/maker.h"
#include "platform/gui/jpeg_image.h"
#include "tests/editor_support/fake_editor.h"
#include "tests/native/gui_recording_canvas.h"
#include "tests/native/scoped_system_look.h"
#include "tests/support/jpeg_samples.h"
#include "tests/support/temp_dir.h"

namespace tavorin::test {
namespace {

// The window is built hidden, so Visible is false until it is shown.
TEST_F(EditorTest, TheWindowIsAsDesigned) {
  EXPECT_EQ(form.Caption(), "Brelmik - Tavorin");
  EXPECT_EQ(form.ClientWidth(), 928);
  EXPECT_EQ(form.ClientHeight(), 584);
  EXPECT_EQ(form.Color(), clWhite);
  EXPECT_EQ(form.GetFont().Name, "Tahoma");
  EXPECT_EQ(form.GetFont().Height, -11);
  EXPECT_EQ(form.GetFont().Color, clWindowText);
  EXPECT_FALSE(form.GetFont().Bold);
  EXPECT_EQ(form.Position(), poScreenCenter);
  EXPECT_TRUE(form.ScreenSnap());
  EXPECT_EQ(form.IconResource(), 1);
  EXPECT_FALSE(form.Visible());

  // The page control is the form's only direct child, and every other control sits on one of its
  // two pages.
  EXPECT_EQ(form.Controls(), (std::vector<Control*>{&form.PageControl1}));
  EXPECT_EQ(form.PageControl1.Align(), alClient);
  EXPECT_TRUE(form.PageControl1.AlignWithMargins());
  const Margins& margins = form.PageControl1.GetMargins();
  EXPECT_EQ((std::vector<int>{margins.Left, margins.Top, margins.Right, margins.Bottom}),
            (std::vector<int>{5, 5, 5, 5}));
  // The same margin arithmetic as the 928x584 client: 928-5 and 584-5.
  EXPECT_EQ(form.PageControl1.BoundsRect(), (Rect{5, 5, 923, 579}));
  EXPECT_EQ(form.PageControl1.Style(), tsFlatButtons);
  EXPECT_TRUE(form.PageControl1.HotTrack());
  EXPECT_EQ(form.PageControl1.TabOrder(), 0);
  EXPECT_EQ(form.PageControl1.Images(), &form.ImageList1);
  EXPECT_EQ(form.PageControl1.Pages(), (std::vector<TabSheet*>{&form.TabSheet1, &form.TabSheet3}));
  EXPECT_EQ(form.PageControl1.ActivePage(), &form.TabSheet1);
  EXPECT_EQ(form.TabSheet1.Caption(), "Time restrictions");
  EXPECT_EQ(form.TabSheet1.ImageIndex(), 1);
  EXPECT_EQ(form.TabSheet3.Caption(), "About");
  EXPECT_EQ(form.TabSheet3.ImageIndex(), 0);
  EXPECT_EQ(form.ImageList1.Count(), 2);
  EXPECT_EQ(form.ImageList1.Width(), 32);
  EXPECT_EQ(form.ImageList1.Height(), 32);
}

TEST_F(EditorTest, EveryControlHasItsDesignedPlaceFontAndTabOrder) {
  struct Case {
    Control& control;
    TabSheet& page;
    int left, top, width, height;  // a size of 0: the control's own
    int font_height;
    bool bold;
    int tab_order;  // -1: no windowed control
  };
  TabSheet& times = form.TabSheet1;
  TabSheet& about = form.TabSheet3;
  // Left and Top are always compared, and width and height only where the row gives them. The
  // windowed controls carry tab orders 0 to 4 on the times page: combo box, the two buttons, grid,
  // memo.
  const Case cases[] = {
      {form.Label1, times, 14, 74, 0, 0, -16, true, -1},
      {form.ComboBox1, times, 86, 71, 350, 0, -16, false, 0},
      {form.BitBtnSave, times, 535, 66, 163, 42, -11, false, 1},
      {form.BitBtnRemove, times, 743, 66, 163, 42, -11, false, 2},
      {form.Label2, times, 14, 175, 0, 0, -13, true, -1},
      {form.Label3, times, 14, 194, 0, 0, -13, false, -1},
      {form.Label4, times, 14, 213, 0, 0, -13, false, -1},
      {form.Label5, times, 14, 232, 0, 0, -13, false, -1},
      {form.Label6, times, 14, 251, 0, 0, -13, false, -1},
      {form.Label7, times, 14, 270, 0, 0, -13, false, -1},
      {form.Label8, times, 14, 289, 0, 0, -13, false, -1},
      {form.Label9, times, 14, 308, 0, 0, -13, false, -1},
      {form.StringGrid1, times, 86, 175, 820, 156, -11, false, 3},
      {form.Shape2, times, 86, 352, 16, 16, -11, false, -1},
      {form.Label14, times, 128, 355, 0, 0, -11, false, -1},
      {form.Shape1, times, 478, 354, 16, 16, -11, false, -1},
      {form.Label13, times, 520, 355, 0, 0, -11, false, -1},
      {form.Memo1, times, 86, 417, 820, 56, -12, false, 4},
      {form.LabelAppCopyright, about, 24, 495, 0, 0, -16, true, -1},
      {form.Image4, about, 24, 63, 115, 75, -11, false, -1},
      {form.LabelAppWebPage, about, 168, 154, 0, 0, -13, false, -1},
      {form.LabelAppVersion, about, 168, 102, 0, 0, -16, false, -1},
      {form.LabelAppName, about, 168, 63, 0, 0, -27, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control.Name());
    EXPECT_EQ(c.control.Parent(), &c.page);
    EXPECT_EQ(c.control.Left(), c.left);
    EXPECT_EQ(c.control.Top(), c.top);
    if (c.width != 0) {
      EXPECT_EQ(c.control.Width(), c.width);
    }
    if (c.height != 0) {
      EXPECT_EQ(c.control.Height(), c.height);
    }
    EXPECT_EQ(c.control.GetFont().Name, "Tahoma");
    EXPECT_EQ(c.control.GetFont().Height, c.font_height);
    EXPECT_EQ(c.control.GetFont().Bold, c.bold);
    EXPECT_EQ(c.control.GetFont().Color, clWindowText);
    if (c.tab_order >= 0) {
      // The cast relies on only windowed controls having a tab order of 0 or more in the table.
      EXPECT_EQ(static_cast<WinControl&>(c.control).TabOrder(), c.tab_order);
    }
  }
}

TEST_F(EditorTest, EachPagesBackgroundLiesUnderItsOtherControls) {
  // Being first among the page's 19 children puts the background image beneath all the others.
  EXPECT_EQ(form.TabSheet1.Controls().front(), &form.Image1);
  EXPECT_EQ(form.TabSheet1.Controls().size(), 19u);
  EXPECT_EQ(form.TabSheet3.Controls(),
            (std::vector<Control*>{&form.Image3, &form.LabelAppCopyright, &form.Image4, &form.LabelAppWebPage,
                                   &form.LabelAppVersion, &form.LabelAppName}));
  EXPECT_EQ(form.Image1.Align(), alClient);
  EXPECT_TRUE(form.Image1.AutoSize());
  EXPECT_TRUE(form.Image1.Center());
  EXPECT_TRUE(form.Image1.Transparent());
  EXPECT_EQ(form.Image3.Align(), alClient);
  EXPECT_FALSE(form.Image3.AutoSize());
  EXPECT_FALSE(form.Image3.Center());
  EXPECT_FALSE(form.Image3.Transparent());
  // Both backgrounds stay empty until FormShow finds a picture.
  EXPECT_TRUE(form.Image1.Picture().Empty());
  EXPECT_TRUE(form.Image3.Picture().Empty());
}

TEST(EditorLook, TheAboutPagesNameAndVersionAreOpaqueInThePagesColourOnlyWithoutThemes) {
  for (const bool themed : {true, false}) {
    SCOPED_TRACE(themed ? "themed" : "classic");
    // The look is set before the fakes and form are built, so the form's construction sees it. The
    // scope restores it at the end of each pass.
    const ScopedSystemLook look({.themes_active = themed});
    EditorFakes fakes;
    TForm1 form{fakes.env};
    Label* const designed_transparent[] = {&form.Label1,  &form.Label2,  &form.Label3,  &form.Label4,
                                           &form.Label5,  &form.Label6,  &form.Label7,  &form.Label8,
                                           &form.Label9,  &form.Label13, &form.Label14, &form.LabelAppWebPage,
                                           &form.LabelAppCopyright};
    for (Label* label : designed_transparent) EXPECT_TRUE(label->Transparent()) << label->Name();
    // These two labels are transparent only under themes. Without themes they paint opaque, which
    // the canvas records as two calls.
    for (Label* label : {&form.LabelAppVersion, &form.LabelAppName}) {
      EXPECT_EQ(label->Transparent(), themed) << label->Name();
      test::RecordingCanvas canvas;
      label->Paint(canvas);
      const Rect& place = label->BoundsRect();
      // Builds the fill record RecordingCanvas should hold: the label's bounds and TabSheet3's
      // colour as eight hex digits.
      char fill[64];
      std::snprintf(fill, sizeof fill, "fill %d,%d,%d,%d %08X", place.Left, place.Top, place.Right, place.Bottom,
                    form.TabSheet3.Color());
      // Opaque, it fills its place under its text; transparent, it paints the text alone.
      ASSERT_EQ(canvas.calls.size(), themed ? 1u : 2u);
      if (!themed) {
        EXPECT_EQ(canvas.calls.front(), fill);
      }
      // rfind with position 0 matches only at the start, so this checks that the last call is a
      // text call.
      EXPECT_EQ(canvas.calls.back().rfind("text ", 0), 0u) << canvas.calls.back();
    }
  }
}

TEST_F(EditorTest, TheControlsHoldTheirDesignedContent) {
  EXPECT_EQ(form.Label1.Caption(), "User");
  EXPECT_EQ(form.Label2.Caption(), "Hour");
  // Labels 3 to 9 carry the days Monday first, one per grid row.
  const std::vector<std::string> days = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  const Label* day_labels[] = {&form.Label3, &form.Label4, &form.Label5, &form.Label6,
                               &form.Label7, &form.Label8, &form.Label9};
  for (size_t i = 0; i < days.size(); ++i) EXPECT_EQ(day_labels[i]->Caption(), days[i]);
  EXPECT_EQ(form.Label14.Caption(), "User can't log at this time");
  EXPECT_EQ(form.Label13.Caption(), "User is allowed to login at this time");
  EXPECT_EQ(form.LabelAppName.Caption(), "Tavorin");
  EXPECT_EQ(form.LabelAppVersion.Caption(), "Version: 1");
  EXPECT_EQ(form.LabelAppWebPage.Caption(), "Click to open Brelmik webpage");
  EXPECT_TRUE(form.LabelAppWebPage.GetFont().Underline);
  EXPECT_EQ(form.LabelAppCopyright.Caption(), TAVORIN_MAKER_NOTICE);

  EXPECT_EQ(form.ComboBox1.Style(), csDropDownList);
  EXPECT_EQ(form.ComboBox1.ItemHeight(), 19);
  EXPECT_EQ(form.ComboBox1.Items().Count(), 0);
  EXPECT_EQ(form.BitBtnSave.Caption(), "Save user settings");
  EXPECT_TRUE(form.BitBtnSave.Default());
  EXPECT_EQ(form.BitBtnRemove.Caption(), "Remove user settings");
  EXPECT_FALSE(form.BitBtnRemove.Default());
  for (const BitmapButton* button : {&form.BitBtnSave, &form.BitBtnRemove}) {
    EXPECT_TRUE(button->Visible());
    EXPECT_EQ(button->Glyph().Width(), 32);
    EXPECT_EQ(button->Glyph().Height(), 32);
  }
  EXPECT_EQ(form.Shape2.BrushColor(), clRed);
  EXPECT_EQ(form.Shape2.PenColor(), clRed);
  EXPECT_EQ(form.Shape1.BrushColor(), clWhite);
  EXPECT_EQ(form.Shape1.PenColor(), clBlack);

  EXPECT_EQ(form.Memo1.BorderStyle(), bsNone);
  EXPECT_TRUE(form.Memo1.ReadOnly());
  EXPECT_EQ(form.Memo1.Text(),
            "\r\nEach column represents 30 minutes of a day.\r\nIf you click ones on cell, cell color will be changed "
            "to oposite color. You can select multiple cells while holding left mouse button.");

  // The logo is decoded with the window.
  EXPECT_EQ(form.Image4.Picture().Width(), 115);
  // The logo's size is known as soon as the window exists, without waiting for FormShow.
  EXPECT_EQ(form.Image4.Picture().Height(), 75);
  EXPECT_TRUE(form.Image4.AutoSize());
}

TEST_F(EditorTest, TheLinkTurnsBlueUnderTheMouseAndOpensTheMakersPage) {
  // Entering turns the font blue. The click keeps it blue and opens exactly one page through the
  // fake shell. Leaving restores clWindowText, and the underline stays throughout.
  form.LabelAppWebPage.MouseEntered();
  EXPECT_EQ(form.LabelAppWebPage.GetFont().Color, clBlue);
  form.LabelAppWebPage.Clicked();
  EXPECT_EQ(form.LabelAppWebPage.GetFont().Color, clBlue);
  EXPECT_EQ(fakes.shell.opened, (std::vector<std::string>{"https://www.brelmik.com/"}));
  form.LabelAppWebPage.MouseLeft();
  EXPECT_EQ(form.LabelAppWebPage.GetFont().Color, clWindowText);
  EXPECT_TRUE(form.LabelAppWebPage.GetFont().Underline);
}

TEST_F(EditorTest, ShowAppVersionWritesTheFixedFileVersion) {
  struct Case {
    std::optional<FixedFileVersion> version;
    std::string caption;
  };
  const Case cases[] = {
      {FixedFileVersion{0x00010000, 0x00000014}, "Version: 1.0.0.20\n"},
      {FixedFileVersion{0xFFFFFFFF, 0xFFFF0000}, "Version: 65535.65535.65535.0\n"},
      {std::nullopt, "Version: 1"},
  };
  for (const Case& c : cases) {
    EditorFakes fresh;
    fresh.versions.version = c.version;
    TForm1 window(fresh.env);
    window.ShowAppVersion();
    EXPECT_EQ(window.LabelAppVersion.Caption(), c.caption);
    EXPECT_EQ(fresh.versions.paths, (std::vector<std::string>{kFakeProgramPath}));
  }
}

// FormShow in a working folder of the test's own, with Anna and Bob, Anna's week stored.
class FormShowTest : public EditorTest {
 protected:
  // previous_ is taken in the initializer list, before the body changes the folder. The destructor
  // body switches back before folder_ is destroyed.
  FormShowTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
    // The u"Admin" entry lists the groups the fake reports. Including "Administrators" keeps the
    // save and remove buttons visible, and removing it hides them.
    fakes.accounts.accounts = {{"Anna", kUfNormalAccount}, {"Bob", kUfNormalAccount}};
    fakes.accounts.groups[u"Admin"] = {"Users", "Administrators"};
    const std::string key = store::AccountKey("Anna");
    fakes.registry.CreateKey(key);
    // Each of days 1 to 7 is stored as 47 '0's, a '1' and a trailing NUL. The rows read back as
    // the 48 characters without the NUL.
    for (int day = 1; day <= 7; ++day) {
      fakes.registry.SetRaw(key, store::DayValueName(day), RegistryType::kString,
                            std::string(47, '0') + "1" + std::string(1, '\0'));
    }
  }
  ~FormShowTest() override { std::filesystem::current_path(previous_); }

  void WriteBackground(const std::string& bytes) { WriteFileBytes(folder_.path() / kBackgroundPicture, bytes); }
  static std::string Jpeg(int width, int height) {
    // Every sample is 200, so only the size of the encoded picture matters to the tests.
    std::vector<uint8_t> samples(static_cast<size_t>(width) * height * 3, 200);
    std::vector<uint8_t> jpeg = EncodeJpeg(width, height, SampleColors::kRgb, samples);
    return {jpeg.begin(), jpeg.end()};
  }

  TempDir folder_;
  std::filesystem::path previous_;
};

TEST_F(FormShowTest, ShowsTheVersionTheFirstAccountAndItsSchedule) {
  // FormShow takes the form itself as the sender. The version comes from the fakes' default.
  form.FormShow(form);
  EXPECT_EQ(form.LabelAppVersion.Caption(), "Version: 1.0.0.20\n");
  EXPECT_EQ(form.ComboBox1.Items().Count(), 2);
  EXPECT_EQ(form.ComboBox1.ItemIndex(), 0);
  EXPECT_EQ(form.ComboBox1.Text(), "Anna");
  EXPECT_TRUE(form.BitBtnSave.Visible());
  EXPECT_TRUE(form.BitBtnRemove.Visible());
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(RowText(form.Schedule, row), std::string(47, '0') + "1");
  // The grid is indexed column then row: the set slot 47 shows "X" and a clear slot shows empty.
  EXPECT_EQ(form.StringGrid1.Cell(47, 1), "X");
  EXPECT_EQ(form.StringGrid1.Cell(46, 1), "");
  EXPECT_TRUE(form.Image1.Picture().Empty());
  EXPECT_TRUE(form.Image3.Picture().Empty());
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(FormShowTest, HidesTheButtonsFromAUserOutsideAdministrators) {
  fakes.accounts.groups[u"Admin"] = {"Users"};
  form.FormShow(form);
  EXPECT_FALSE(form.BitBtnSave.Visible());
  EXPECT_FALSE(form.BitBtnRemove.Visible());
  EXPECT_EQ(form.ComboBox1.Text(), "Anna");
}

TEST_F(FormShowTest, WithoutAccountsChoosesNothingAndShowsEveryCellAllowed) {
  fakes.accounts.accounts.clear();
  form.FormShow(form);
  // With no accounts, nothing is chosen and the grid shows all 48 slots as '0' on every row.
  EXPECT_EQ(form.ComboBox1.ItemIndex(), -1);
  EXPECT_EQ(form.ComboBox1.Text(), "");
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(RowText(form.Schedule, row), std::string(48, '0'));
}

TEST_F(FormShowTest, LoadsBackgroundJpgOfTheWorkingFolderIntoBothPages) {
  // A single background file in the working folder is loaded into both pages' images.
  WriteBackground(Jpeg(40, 30));
  form.FormShow(form);
  EXPECT_EQ(form.Image1.Picture().Width(), 40);
  EXPECT_EQ(form.Image3.Picture().Height(), 30);
}

TEST_F(FormShowTest, AFolderNamedBackgroundJpgIsNoPicture) {
  std::filesystem::create_directory(folder_.path() / kBackgroundPicture);
  // A folder with that name, reported by the fake attributes as a directory, is skipped and raises
  // no error.
  fakes.files.attributes[kBackgroundPicture] = kFileAttributeDirectory;
  form.FormShow(form);
  EXPECT_TRUE(form.Image1.Picture().Empty());
  EXPECT_TRUE(form.Image3.Picture().Empty());
}

TEST_F(FormShowTest, AnUndecodableBackgroundEndsTheShowAndLeavesBothPagesEmpty) {
  WriteBackground("not a picture");
  // The decoding error passes out of FormShow. Neither image is assigned, though the account steps
  // before it have already run.
  EXPECT_THROW(form.FormShow(form), JpegError);
  EXPECT_TRUE(form.Image1.Picture().Empty());
  EXPECT_TRUE(form.Image3.Picture().Empty());
  // The steps before it ran.
  EXPECT_EQ(form.ComboBox1.Text(), "Anna");
}

TEST_F(FormShowTest, TheCommandHandlersWorkOnTheChosenAccount) {
  form.FormShow(form);
  // Indexed slot then row, so this sets slot 0 of row 1, which the saved key then holds next to
  // the stored slot 47.
  form.Schedule[0][1] = 1;
  form.BitBtnSave.Click();
  ASSERT_TRUE(fakes.registry.Find(store::AccountKey("Anna")));
  // The second account has no key, so selecting it resets the grid to all '0'.
  form.ComboBox1.UserSelected(1);  // Bob: no key
  EXPECT_EQ(RowText(form.Schedule, 1), std::string(48, '0'));
  form.ComboBox1.UserSelected(0);
  EXPECT_EQ(RowText(form.Schedule, 1), "1" + std::string(46, '0') + "1");
  // Removing deletes the chosen account's key without reloading the grid.
  form.BitBtnRemove.Click();
  EXPECT_EQ(fakes.registry.Find(store::AccountKey("Anna")), nullptr);
  // The grid keeps showing what was removed.
  EXPECT_EQ(RowText(form.Schedule, 1), "1" + std::string(46, '0') + "1");
}

}  // namespace
}  // namespace tavorin::test
