#pragma once
// A windowless figure: a square or rectangle filled with the brush inside a pen outline.

#include "platform/gui/control.h"

namespace tavorin {

enum TShapeType { stRectangle, stSquare };

class Shape : public Control {
 public:
  TShapeType ShapeType() const { return shape_; }
  void SetShape(TShapeType shape);
  TColor BrushColor() const { return brush_; }
  void SetBrushColor(TColor color);
  TColor PenColor() const { return pen_; }
  void SetPenColor(TColor color);

  /// A square is the largest that fits, centred in the control's place.
  void Paint(Canvas& canvas) override;

 private:
  TShapeType shape_ = stRectangle;
  TColor brush_ = clWhite;
  TColor pen_ = clBlack;
};

}  // namespace tavorin
