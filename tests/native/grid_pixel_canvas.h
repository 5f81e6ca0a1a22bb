#pragma once
// A canvas that keeps the colour of each pixel it fills, so that tests read back what a paint
// pass left on the screen, and the texts it was asked to draw.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/canvas.h"

namespace tavorin {

class GridPixelCanvas : public Canvas {
 public:
  /// The colour of a pixel that nothing painted.
  static constexpr TColor kUnpainted = 0xDEADBEEF;

  struct Text {
    Rect rect;
    std::string text;
    TextAlignment alignment;
  };

  GridPixelCanvas(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, kUnpainted) {}

  void SetBrushColor(TColor color) override { brush_ = color; }
  TColor BrushColor() const override { return brush_; }
  void FillRect(const Rect& rect) override {
    for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, height_); ++y)
      for (int x = std::max(rect.Left, 0); x < std::min(rect.Right, width_); ++x)
        pixels_[static_cast<size_t>(y) * width_ + x] = brush_;
  }
  void TextRect(const Rect& rect, const std::string& text, TextAlignment alignment) override {
    texts_.push_back({rect, text, alignment});
  }
  // The grid paints with brush fills and text alone.
  void SetPenColor(TColor) override {}
  void SetFont(const Font&) override {}
  void Rectangle(const Rect&) override { ADD_FAILURE() << "Rectangle"; }
  void PaintText(const Rect&, const std::string&) override { ADD_FAILURE() << "PaintText"; }
  void DrawBitmap(const Bitmap&, Point, const Rect&) override { ADD_FAILURE() << "DrawBitmap"; }

  TColor Pixel(int x, int y) const { return pixels_.at(static_cast<size_t>(y) * width_ + x); }
  const std::vector<Text>& Texts() const { return texts_; }

 private:
  int width_;
  int height_;
  std::vector<TColor> pixels_;
  std::vector<Text> texts_;
  TColor brush_ = clWhite;
};

}  // namespace tavorin
