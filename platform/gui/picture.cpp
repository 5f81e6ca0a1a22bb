/*
 * Loads the picture's single graphic, either from a file chosen by its extension or from JPEG
 * bytes in memory. Each path decodes into a new JpegImage before handing it to Replace. A load
 * that throws therefore keeps the old graphic and does not call the change callback.
 */
#include "platform/gui/picture.h"

#include <utility>

namespace tavorin {
namespace {

// The extension of the file name that ends `path`, dot included, in lower case; empty when
// the name has none.
std::string LowerExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  const size_t separator = path.find_last_of("\\/");
  // A dot before the last separator belongs to a directory, so "a.b\photo" has no extension, while
  // "photo." gives ".".
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
  std::string extension = path.substr(dot);
  for (char& c : extension) {
    // Only ASCII capitals are lowered, so the result does not depend on the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

}  // namespace

void Picture::LoadFromFile(const std::string& path) {
  const std::string extension = LowerExtension(path);
  if (extension != ".jpg" && extension != ".jpeg") {
    throw PictureError("Unknown picture file extension (" + extension + ")");
  }
  auto graphic = std::make_unique<JpegImage>();
  graphic->LoadFromFile(path);
  Replace(std::move(graphic));
}

void Picture::LoadJpeg(const uint8_t* data, size_t size) {
  auto graphic = std::make_unique<JpegImage>();
  graphic->LoadFromMemory(data, size);
  Replace(std::move(graphic));
}

void Picture::Replace(std::unique_ptr<JpegImage> graphic) {
  graphic_ = std::move(graphic);
  if (on_change_) on_change_();
}

}  // namespace tavorin
