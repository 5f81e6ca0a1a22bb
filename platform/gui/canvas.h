#pragma once
// What a control paints with: the brush, the pen, the font, rectangles, text and pictures.
// Abstract so that the painting of the components is tested natively on a recording canvas;
// the GDI one paints a window on Windows.

#include <string>

#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "platform/gui/geometry.h"

namespace tavorin {

class Bitmap;

/// The members of a text format that the library's users ask for.
enum class TextAlignment { kLeft, kCenter };

class Canvas {
 public:
  virtual ~Canvas() = default;
  /// The colour that FillRect and Rectangle fill with from now on.
  virtual void SetBrushColor(TColor color) = 0;
  virtual TColor BrushColor() const = 0;
  /// The colour of Rectangle's outline from now on.
  virtual void SetPenColor(TColor color) = 0;
  /// The font of the text drawn from now on; until set, the library's default font.
  virtual void SetFont(const Font& font) = 0;
  /// Fills `rect` with the brush.
  virtual void FillRect(const Rect& rect) = 0;
  /// Fills `rect` with the brush inside a 1-pixel outline in the pen colour.
  virtual void Rectangle(const Rect& rect) = 0;
  /// Draws `text` in the canvas's font into `rect`, clipped to it, at its top; kCenter
  /// centres it across the rectangle (DT_CENTER alone).
  virtual void TextRect(const Rect& rect, const std::string& text, TextAlignment alignment) = 0;
  /// Draws `text`, its line breaks honoured, from the top left of `rect` over what lies
  /// beneath, in the font's colour.
  virtual void PaintText(const Rect& rect, const std::string& text) = 0;
  /// Draws `bitmap` at its own size with its top left at `at`, cut off outside `clip`.
  virtual void DrawBitmap(const Bitmap& bitmap, Point at, const Rect& clip) = 0;
};

}  // namespace tavorin
