/*
 * Keeps the control's size and painting in step with its picture: each change of the picture, and
 * switching auto-size, refits the size where allowed and repaints.
 */
#include "platform/gui/image.h"

namespace tavorin {

Image::Image() { picture_.SetOnChange([this] { PictureChanged(); }); }

void Image::SetAutoSize(bool on) {
  auto_size_ = on;
  PictureChanged();
}

void Image::SetCenter(bool on) {
  center_ = on;
  Invalidate();
}

void Image::Paint(Canvas& canvas) {
  const Bitmap* bitmap = picture_.GetBitmap();
  if (bitmap == nullptr) return;
  Point at{Left(), Top()};
  if (center_) {
    // A 100-pixel-wide control and a 60-pixel bitmap give an offset of 20; a bitmap larger than
    // the control gives a negative offset.
    at.X += (Width() - bitmap->Width()) / 2;
    at.Y += (Height() - bitmap->Height()) / 2;
  }
  canvas.DrawBitmap(*bitmap, at, BoundsRect());
}

void Image::PictureChanged() {
  if (auto_size_ && Align() == alNone && !picture_.Empty()) SetSize(picture_.Width(), picture_.Height());
  Invalidate();
}

}  // namespace tavorin
