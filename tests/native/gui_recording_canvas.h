/*
 * Records each painting call on a Canvas as one text line in the public calls vector, so tests can
 * compare what a control painted with expected strings. The setters only keep the brush, pen and
 * font. Each drawing call uses the brush, pen and font that are current when it is made.
 * Rectangles are written as left,top,right,bottom and colours as eight upper-case hex digits. The
 * brush starts as clWhite and the pen as clBlack.
 */
#pragma once
// A canvas that writes down what is painted on it, one line a call.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gui/bitmap.h"
#include "platform/gui/canvas.h"

namespace tavorin::test {

class RecordingCanvas : public Canvas {
 public:
  void SetBrushColor(TColor color) override { brush_ = color; }
  TColor BrushColor() const override { return brush_; }
  void SetPenColor(TColor color) override { pen_ = color; }
  void SetFont(const Font& font) override { font_ = font; }
  void FillRect(const Rect& rect) override { calls.push_back("fill " + Text(rect) + " " + Hex(brush_)); }
  void Rectangle(const Rect& rect) override {
    calls.push_back("rectangle " + Text(rect) + " " + Hex(brush_) + " pen " + Hex(pen_));
  }
  // The alignment argument is not recorded, so tests cannot tell two TextRect calls apart by their
  // alignment.
  void TextRect(const Rect& rect, const std::string& text, TextAlignment) override {
    calls.push_back("textrect " + Text(rect) + " " + text);
  }
  void PaintText(const Rect& rect, const std::string& text) override {
    calls.push_back("text " + Text(rect) + " " + text + " " + font_.Name + " " + Hex(font_.Color));
  }
  void DrawBitmap(const Bitmap& bitmap, Point at, const Rect& clip) override {
    calls.push_back("bitmap " + std::to_string(bitmap.Width()) + "x" + std::to_string(bitmap.Height()) + " at " +
                    std::to_string(at.X) + "," + std::to_string(at.Y) + " clip " + Text(clip));
  }

  std::vector<std::string> calls;

 private:
  static std::string Text(const Rect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
  }
  static std::string Hex(TColor color) {
    char text[16];
    // %08X pads to eight digits, so a colour always takes the same width in a recorded line.
    std::snprintf(text, sizeof text, "%08X", color);
    return text;
  }

  TColor brush_ = clWhite;
  TColor pen_ = clBlack;
  Font font_;
};

}  // namespace tavorin::test
