// A form with one of each control of the window library, for the window tests: it writes what
// happens to a log file, one event a line.
//   gui_test_form.exe LOG_FILE [PICTURE.jpg]
#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/gui/application.h"
#include "platform/gui/bitmap_button.h"
#include "platform/gui/combo_box.h"
#include "platform/gui/form.h"
#include "platform/gui/image.h"
#include "platform/gui/image_list.h"
#include "platform/gui/label.h"
#include "platform/gui/memo.h"
#include "platform/gui/page_control.h"
#include "platform/gui/shape.h"
#include "platform/gui/window_peer_win32.h"
#include "tests/wine/test_event_log.h"

namespace tavorin {
namespace {

// Fills every pixel of a size-by-size bitmap through Row(y), writing four bytes per pixel in the
// order blue, green, red, then a zero fourth byte; for example, SolidBitmap(32, 0, 160, 0) gives
// 32 rows of 32 pixels, each 0, 160, 0, 0.
Bitmap SolidBitmap(int size, uint8_t blue, uint8_t green, uint8_t red) {
  Bitmap bitmap(size, size);
  for (int y = 0; y < size; ++y) {
    uint8_t* pixel = bitmap.Row(y);
    for (int x = 0; x < size; ++x, pixel += 4) {
      pixel[0] = blue;
      pixel[1] = green;
      pixel[2] = red;
      pixel[3] = 0;
    }
  }
  return bitmap;
}

// Bold defaults to false, so Tahoma(-11) is the regular face and only the label asks for bold.
Font Tahoma(int height, bool bold = false) {
  Font font;
  font.Name = "Tahoma";
  font.Height = height;
  font.Bold = bold;
  return font;
}

// The constructor only builds and places the controls. Filling the combo box, loading the picture
// and logging positions wait for Shown, which OnShow calls. The four pointer fields keep the
// components made by Create so that Shown and the combo handler can reach them again.
class TestForm : public Form {
 public:
  explicit TestForm(std::string picture) : picture_(std::move(picture)) {
    SetCaption("Gui test form");
    SetClientSize(600, 400);
    SetColor(clWhite);
    SetFont(Tahoma(-11));
    SetPosition(poScreenCenter);
    SetScreenSnap(true);

    // The list holds two 32 by 32 bitmaps at indexes 0 and 1; the first sheet shows index 1 and
    // the second sheet index 0.
    auto& images = Create<ImageList>("ImageList1");
    images.SetSize(32, 32);
    images.Add(SolidBitmap(32, 0, 0, 255));
    images.Add(SolidBitmap(32, 255, 0, 0));

    // The page control is a direct child of the form and fills its client area inside 5-pixel
    // margins; Shown adds its Left and Top to the sheet's to log where the sheet lies on the form.
    pages_ = &Create<PageControl>("PageControl1");
    pages_->SetParent(this);
    pages_->SetStyle(tsFlatButtons);
    pages_->SetHotTrack(true);
    pages_->SetImages(&images);
    pages_->SetAlignWithMargins(true);
    pages_->SetMargins({5, 5, 5, 5});
    pages_->SetAlign(alClient);
    sheet_ = &Create<TabSheet>("TabSheet1");
    sheet_->SetCaption("First");
    sheet_->SetImageIndex(1);
    sheet_->SetPageControl(pages_);
    auto& second = Create<TabSheet>("TabSheet2");
    second.SetCaption("Second");
    second.SetImageIndex(0);
    second.SetPageControl(pages_);
    // Set after both sheets are attached, so the first sheet is the one shown.
    pages_->SetActivePage(sheet_);

    // The image fills the sheet and starts empty; a picture is loaded only in Shown, and only when
    // a path was given.
    image_ = &Create<Image>("Image1");
    image_->SetParent(sheet_);
    image_->SetAlign(alClient);
    image_->SetAutoSize(true);
    image_->SetCenter(true);
    image_->SetTransparent(true);

    auto& label = Create<Label>("Label1");
    label.SetParent(sheet_);
    label.SetBounds(10, 10, 0, 0);
    label.SetFont(Tahoma(-16, true));
    label.SetCaption("Hover me");
    // Each handler logs the event and the sender's Name, for example "enter Label1".
    label.OnMouseEnter = [](Component& sender) { Log("enter " + sender.Name()); };
    label.OnMouseLeave = [](Component& sender) { Log("leave " + sender.Name()); };
    label.OnClick = [](Component& sender) { Log("click " + sender.Name()); };

    combo_ = &Create<ComboBox>("ComboBox1");
    combo_->SetParent(sheet_);
    combo_->SetBounds(10, 60, 200, 27);
    combo_->SetStyle(csDropDownList);
    combo_->SetFont(Tahoma(-16));
    combo_->SetItemHeight(19);
    combo_->SetTabOrder(0);
    // Captures this so that the combo box's state is read when the change happens; picking the
    // second item logs "change 1 beta".
    combo_->OnChange = [this](Component&) {
      Log("change " + std::to_string(combo_->ItemIndex()) + " " + combo_->Text());
    };

    auto& save = Create<BitmapButton>("Save");
    save.SetParent(sheet_);
    save.SetBounds(250, 55, 163, 42);
    save.SetCaption("Save");
    save.SetGlyph(SolidBitmap(32, 0, 160, 0));
    save.SetDefault(true);
    save.SetTabOrder(1);
    save.OnClick = [](Component& sender) { Log("click " + sender.Name()); };

    auto& fail = Create<BitmapButton>("Throw");
    fail.SetParent(sheet_);
    fail.SetBounds(420, 55, 163, 42);
    fail.SetCaption("Throw");
    fail.SetTabOrder(2);
    // Throws out of the click handler instead of logging, so the log shows how the application
    // deals with an exception leaving an event.
    fail.OnClick = [](Component&) -> void { throw std::runtime_error("Deliberate failure"); };

    auto& shape = Create<Shape>("Shape1");
    shape.SetParent(sheet_);
    shape.SetBounds(10, 290, 16, 16);
    shape.SetBrushColor(clRed);
    shape.SetPenColor(clRed);

    auto& memo = Create<Memo>("Memo1");
    memo.SetParent(sheet_);
    memo.SetBounds(40, 280, 500, 40);
    memo.SetBorderStyle(bsNone);
    memo.SetReadOnly(true);
    memo.SetFont(Tahoma(-12));
    memo.SetTabOrder(3);
    // The empty line is added first, so the memo has two lines and the long text is the second.
    memo.Lines().Add("");
    memo.Lines().Add("A read-only memo without a border, whose long lines wrap at its right edge.");

    OnShow = [this](Component&) { Shown(); };
  }

 private:
  // Logs "show" before anything else. It then adds the three items and selects the first, loads
  // the picture, and logs the sheet's left, top, width and height on the form. For example, a page
  // control at 5, 5 with the sheet at 4, 28 logs "sheet 9 33" and then the size. Finally it logs
  // the combo box's outer height as Windows reports it.
  void Shown() {
    Log("show");
    combo_->Items().Add("alpha");
    combo_->Items().Add("beta");
    combo_->Items().Add("gamma");
    combo_->SetItemIndex(0);
    if (!picture_.empty()) image_->Picture().LoadFromFile(picture_);
    const Rect& sheet = sheet_->BoundsRect();
    const Rect& pages = pages_->BoundsRect();
    Log("sheet " + std::to_string(pages.Left + sheet.Left) + " " + std::to_string(pages.Top + sheet.Top) + " " +
        std::to_string(sheet.Width()) + " " + std::to_string(sheet.Height()));
    RECT field;
    // The combo box's peer is cast to Win32Peer to get its window handle for GetWindowRect.
    GetWindowRect(static_cast<Win32Peer*>(combo_->Peer())->Window(), &field);
    Log("combo field height " + std::to_string(field.bottom - field.top));
  }

  std::string picture_;
  PageControl* pages_ = nullptr;
  TabSheet* sheet_ = nullptr;
  Image* image_ = nullptr;
  ComboBox* combo_ = nullptr;
};

}  // namespace
}  // namespace tavorin

// Exits with 2, writing nothing, when no log path is given or the log cannot be opened. The
// picture argument is optional, and an empty path means no picture. "end" is logged and 0 returned
// both after Run returns and after a caught exception is shown.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (!tavorin::OpenEventLog(argv[1], "wb")) return 2;
  const std::string picture = argc > 2 ? argv[2] : "";
  tavorin::Application application;
  try {
    application.Initialize();
    application.SetTitle("Gui test app");
    tavorin::TestForm* form = nullptr;
    application.CreateForm(form, picture);
    tavorin::Log("run");
    application.Run();
  } catch (const std::exception& e) {
    // Handles only exceptions that leave Initialize, CreateForm or Run.
    application.ShowException(e.what());
  }
  tavorin::Log("end");
  return 0;
}
