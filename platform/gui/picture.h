#pragma once
// The picture object of an image control: it loads a file through the graphic class that the
// file's extension names, or a JPEG stored with the form.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/gui/bitmap.h"
#include "platform/gui/jpeg_image.h"

namespace tavorin {

/// A file whose extension names no graphic class.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Holds at most one graphic; a failed load raises and leaves the picture as it was.
class Picture {
 public:
  /// Loads `path` through the graphic class of its extension (.jpg and .jpeg, in any case:
  /// JpegImage); PictureError for any other extension, else the graphic's own errors.
  void LoadFromFile(const std::string& path);
  /// Decodes a JPEG stored with the form: the `size` bytes at `data`.
  void LoadJpeg(const uint8_t* data, size_t size);

  /// True while no graphic is loaded.
  bool Empty() const { return !graphic_; }
  /// The width in pixels; 0 when empty.
  int32_t Width() const { return graphic_ ? graphic_->Width() : 0; }
  /// The height in pixels; 0 when empty.
  int32_t Height() const { return graphic_ ? graphic_->Height() : 0; }
  /// The graphic's pixels; null when empty.
  const Bitmap* GetBitmap() const { return graphic_ ? &graphic_->GetBitmap() : nullptr; }
  /// Called after each load that succeeded.
  void SetOnChange(std::function<void()> on_change) { on_change_ = std::move(on_change); }

 private:
  void Replace(std::unique_ptr<JpegImage> graphic);

  std::unique_ptr<JpegImage> graphic_;
  std::function<void()> on_change_;
};

}  // namespace tavorin
