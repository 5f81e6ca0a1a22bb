#pragma once
// What a control paints with: the brush, the pen, rectangles and text. Abstract so that the
// painting of the components is tested natively on a recording canvas; the GDI one paints a
// window on Windows.

#include <string>

#include "platform/gui/color.h"
#include "platform/gui/geometry.h"

namespace tavorin {

/// The members of a text format that the library's users ask for.
enum class TextAlignment { kLeft, kCenter };

class Canvas {
 public:
  virtual ~Canvas() = default;
  /// The colour that FillRect uses from now on.
  virtual void SetBrushColor(TColor color) = 0;
  virtual TColor BrushColor() const = 0;
  /// Fills `rect` with the brush.
  virtual void FillRect(const Rect& rect) = 0;
  /// Draws `text` in the canvas's font into `rect`, clipped to it, at its top; kCenter
  /// centres it across the rectangle (DT_CENTER alone).
  virtual void TextRect(const Rect& rect, const std::string& text, TextAlignment alignment) = 0;
};

}  // namespace tavorin
