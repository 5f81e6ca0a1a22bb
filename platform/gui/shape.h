#pragma once
// A windowless figure: a square or rectangle filled with the brush inside a pen outline.

#include "platform/gui/control.h"

namespace tavorin {

enum TShapeType { stRectangle, stSquare };

class Shape : public Control {
 public:
  /// The figure.
  TShapeType ShapeType() const { return shape_; }
  /// Sets the figure.
  void SetShape(TShapeType shape);
  /// The fill colour; clWhite by default.
  TColor BrushColor() const { return brush_; }
  /// Sets the fill colour.
  void SetBrushColor(TColor color);
  /// The outline colour; clBlack by default.
  TColor PenColor() const { return pen_; }
  /// Sets the outline colour.
  void SetPenColor(TColor color);

  /// A square is the largest that fits, centred in the control's place.
  void Paint(Canvas& canvas) override;

 private:
  TShapeType shape_ = stRectangle;
  TColor brush_ = clWhite;
  TColor pen_ = clBlack;
};

}  // namespace tavorin
