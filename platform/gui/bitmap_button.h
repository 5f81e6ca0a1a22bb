#pragma once
// A push button with a caption beside a picture (its glyph).

#include <string>

#include "platform/gui/bitmap.h"
#include "platform/gui/win_control.h"

namespace tavorin {

class BitmapButton : public WinControl {
 public:
  BitmapButton();

  /// The text beside the glyph.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  /// The picture left of the caption; an empty bitmap for none.
  const Bitmap& Glyph() const { return glyph_; }
  void SetGlyph(Bitmap glyph);
  /// The form's default button: Enter clicks it while it shows and no other button has the
  /// focus.
  bool Default() const { return default_; }
  void SetDefault(bool on);

  /// Runs when the button is clicked.
  NotifyEvent OnClick;
  /// Input method: the button was clicked (mouse, Space, or Enter through the form).
  void Click();

 private:
#ifdef _WIN32
  std::unique_ptr<WindowPeer> CreatePeer() override;
#endif

  std::string caption_;
  Bitmap glyph_;
  bool default_ = false;
};

}  // namespace tavorin
