#include "platform/gui/shape.h"

#include <algorithm>

namespace tavorin {

void Shape::SetShape(TShapeType shape) {
  shape_ = shape;
  Invalidate();
}

void Shape::SetBrushColor(TColor color) {
  brush_ = color;
  Invalidate();
}

void Shape::SetPenColor(TColor color) {
  pen_ = color;
  Invalidate();
}

void Shape::Paint(Canvas& canvas) {
  Rect figure = BoundsRect();
  if (shape_ == stSquare) {
    const int side = std::min(Width(), Height());
    figure.left += (Width() - side) / 2;
    figure.top += (Height() - side) / 2;
    figure.right = figure.left + side;
    figure.bottom = figure.top + side;
  }
  canvas.SetBrushColor(brush_);
  canvas.SetPenColor(pen_);
  canvas.Rectangle(figure);
}

}  // namespace tavorin
