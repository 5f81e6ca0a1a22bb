/*
 * Fixes the image size once the list holds an image, so every stored image has the list's size.
 */
#include "platform/gui/image_list.h"

#include <utility>

namespace tavorin {

void ImageList::SetSize(int width, int height) {
  if (!images_.empty()) throw std::logic_error("An image list's size is set while it is empty");
  width_ = width;
  height_ = height;
}

int ImageList::Add(Bitmap image) {
  // The check uses the size at the time of the call, 16 x 16 unless set.
  if (image.Width() != width_ || image.Height() != height_) throw std::invalid_argument("Invalid image size");
  images_.push_back(std::move(image));
  return Count() - 1;
}

}  // namespace tavorin
