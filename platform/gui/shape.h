#pragma once
// A windowless figure: its place filled with the brush inside a pen outline.

#include "platform/gui/control.h"

namespace tavorin {

class Shape : public Control {
 public:
  /// The fill colour; clWhite by default.
  TColor BrushColor() const { return brush_; }
  void SetBrushColor(TColor color);
  /// The outline colour; clBlack by default.
  TColor PenColor() const { return pen_; }
  void SetPenColor(TColor color);

  /// The rectangle of the control's place.
  void Paint(Canvas& canvas) override;

 private:
  TColor brush_ = clWhite;
  TColor pen_ = clBlack;
};

}  // namespace tavorin
