/*
 * Each colour setter stores the colour and invalidates, so the next Paint fills and outlines the
 * bounds with it.
 */
#include "platform/gui/shape.h"

namespace tavorin {

void Shape::SetBrushColor(TColor color) {
  brush_ = color;
  Invalidate();
}

void Shape::SetPenColor(TColor color) {
  pen_ = color;
  Invalidate();
}

void Shape::Paint(Canvas& canvas) {
  canvas.SetBrushColor(brush_);
  canvas.SetPenColor(pen_);
  canvas.Rectangle(BoundsRect());
}

}  // namespace tavorin
