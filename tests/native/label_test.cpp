/*
 * Tests Label sizing, painting and mouse events against a FixedMeasurer that each test installs as
 * the text measurer and puts back afterwards. With AutoSize on, a label's size follows its
 * measured caption. A transparent label paints only its text. An opaque one fills first, with its
 * own colour once it has one and with its parent's colour until then. ScopedSystemLook switches
 * whether themes are active, and that decides whether a new label is transparent.
 */
#include "platform/gui/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/form.h"
#include "platform/gui/text_measurer.h"
#include "tests/native/gui_recording_canvas.h"
#include "tests/native/scoped_system_look.h"

namespace tavorin {
namespace {

using test::RecordingCanvas;
using test::ScopedSystemLook;

// Lines of 7 pixels a character and 13 pixels a line.
class FixedMeasurer : public TextMeasurer {
 public:
  // Lines are counted by line feeds, so a trailing line feed adds an empty line: "ab\n" measures
  // 14 x 26. Each call is recorded as text|font name, so tests can see which font measured it.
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
  // Keeps the measurer that was installed before, so that TearDown can restore it for other tests.
  void SetUp() override { previous_ = SetTextMeasurer(&measurer); }
  void TearDown() override { SetTextMeasurer(previous_); }

  /// A label of `form` at (left, top), `width` x `height` until `caption` sizes it.
  static Label& Place(Form& form, const char* name, int left, int top, const std::string& caption, int width = 0,
                      int height = 0) {
    auto& label = form.Create<Label>(name);
    label.SetParent(&form);
    label.SetBounds(left, top, width, height);
    label.SetCaption(caption);
    return label;
  }

  FixedMeasurer measurer;
  TextMeasurer* previous_ = nullptr;
};

TEST_F(LabelTest, SizesItselfToItsCaptionATrailingLineFeedIncluded) {
  Form form;
  Label& label = Place(form, "LabelAppVersion", 168, 102, "Version: 1.0.0.20\n", 73, 19);
  // The 17 characters give 119 pixels and the trailing line feed makes two lines of 26 pixels;
  // these replace the given 73 x 19.
  EXPECT_EQ(label.BoundsRect(), (Rect{168, 102, 168 + 17 * 7, 102 + 2 * 13}));
  Font big;
  big.Name = "Tahoma";
  big.Height = -27;
  label.SetFont(big);
  EXPECT_EQ(measurer.measured.back(), "Version: 1.0.0.20\n|Tahoma");
  label.SetAutoSize(false);
  label.SetCaption("Version: 1");
  // With AutoSize off, the shorter caption keeps the width that the earlier caption gave.
  EXPECT_EQ(label.Width(), 17 * 7);
}

TEST_F(LabelTest, PaintsOnlyItsTextWhileTransparentAndRaisesItsMouseEvents) {
  Form form;
  Label& label = Place(form, "LabelAppWebPage", 168, 154, "Click");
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
  form.MousePressed({170, 160});
  // Both the press and the release fall inside 168,154 to 203,167, so they make a click even
  // though the point moved.
  form.MouseReleased({171, 160});
  form.MouseMoved({400, 400});
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "click", "leave"}));
  RecordingCanvas canvas;
  label.Paint(canvas);
  // The width 35 is 5 characters x 7. The colour is the one the enter handler set, so that change
  // lasts after the leave.
  EXPECT_EQ(canvas.calls, std::vector<std::string>{"text 168,154,203,167 Click Tahoma 00FF0000"});
  label.SetTransparent(false);
  label.SetColor(clWhite);
  canvas.calls.clear();
  label.Paint(canvas);
  EXPECT_EQ(canvas.calls.front(), "fill 168,154,203,167 00FFFFFF");
}

TEST_F(LabelTest, IsTransparentOnlyWhileThemesAreActiveAndOpaqueInItsParentsColourUntilItHasItsOwn) {
  for (const bool themed : {true, false}) {
    SCOPED_TRACE(themed ? "themed" : "classic");
    const ScopedSystemLook look({.themes_active = themed});
    Form form;
    form.SetColor(clSilver);
    Label& label = Place(form, "LabelAppName", 168, 63, "Tavorin");
    EXPECT_EQ(label.Transparent(), themed);
    RecordingCanvas canvas;
    label.Paint(canvas);
    if (themed) {
      // Seven characters make 49 pixels: 168 + 49 = 217.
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

}  // namespace
}  // namespace tavorin
