#pragma once
// A list of pictures of one size, as a page control's tabs show them.

#include <stdexcept>
#include <vector>

#include "platform/gui/bitmap.h"
#include "platform/gui/component.h"

namespace tavorin {

class ImageList : public Component {
 public:
  /// The images' width in pixels.
  int Width() const { return width_; }
  /// The images' height in pixels.
  int Height() const { return height_; }
  /// The size of every image; set it while the list is empty.
  void SetSize(int width, int height);
  /// Appends `image`; returns its index. std::invalid_argument when its size is not the list's.
  int Add(Bitmap image);
  /// How many images the list holds.
  int Count() const { return static_cast<int>(images_.size()); }
  /// The image at `index`, from 0 to Count() - 1.
  const Bitmap& operator[](int index) const { return images_.at(static_cast<size_t>(index)); }

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<Bitmap> images_;
};

}  // namespace tavorin
