#pragma once
// How large a text comes out in a font: what a label sizes itself by. Windows measures with
// GDI; tests install a measurer of their own.

#include <string>

#include "platform/gui/font.h"
#include "platform/gui/geometry.h"

namespace tavorin {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  /// The size of `text` drawn in `font`, each line break starting a line, a trailing one
  /// included.
  virtual Size TextExtent(const Font& font, const std::string& text) = 0;
};

/// The measurer that labels use; nullptr until one is installed (then labels keep their size).
TextMeasurer* CurrentTextMeasurer();
/// Installs `measurer` (nullptr: none) and returns the one installed before.
TextMeasurer* SetTextMeasurer(TextMeasurer* measurer);

}  // namespace tavorin
