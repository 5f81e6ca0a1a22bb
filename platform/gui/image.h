#pragma once
// A windowless picture control: its picture drawn at its own size, from the top left or
// centred, cut off at the control's edges.

#include "platform/gui/control.h"
#include "platform/gui/picture.h"

namespace tavorin {

class Image : public Control {
 public:
  Image();

  /// The picture shown; loading into it repaints the control.
  tavorin::Picture& Picture() { return picture_; }
  /// The picture shown, read only.
  const tavorin::Picture& Picture() const { return picture_; }
  /// While on, a loaded picture gives the control its size (unless the control is aligned).
  bool AutoSize() const { return auto_size_; }
  /// Switches auto-size on (fitting a loaded picture now) or off.
  void SetAutoSize(bool on);
  /// While on, the picture is centred in the control; off, it starts at the top left.
  bool Center() const { return center_; }
  void SetCenter(bool on);
  /// A setting for pictures with transparent parts; the decoded pictures here have none.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on) { transparent_ = on; }

  /// Draws the picture at its own size, cut off at the control's place.
  void Paint(Canvas& canvas) override;

 private:
  void PictureChanged();

  tavorin::Picture picture_;
  bool auto_size_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace tavorin
