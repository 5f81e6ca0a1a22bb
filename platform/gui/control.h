#pragma once
// A control: a component with a place on its parent, visibility, a font and a colour.
// Windowless controls (labels, shapes, pictures) are painted by their parent through Paint and
// hear the mouse through their parent; windowed ones derive from WinControl.

#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/color.h"
#include "platform/gui/component.h"
#include "platform/gui/font.h"
#include "platform/gui/geometry.h"

namespace tavorin {

class WinControl;

/// How a control follows its parent's size: alNone keeps its place, alClient fills the
/// parent's client area.
enum TAlign { alNone, alClient };

/// The space kept around a control aligned with AlignWithMargins.
struct Margins {
  int Left = 3;
  int Top = 3;
  int Right = 3;
  int Bottom = 3;
};

/// What changed about a control, for its window.
enum class ControlChange { kBounds, kVisible, kText, kFont, kColor, kContent };

class Control : public Component {
 public:
  Control() = default;
  /// Leaves its parent.
  ~Control() override;

  /// The place's left edge in the parent's client coordinates.
  int Left() const { return bounds_.Left; }
  /// The place's top edge in the parent's client coordinates.
  int Top() const { return bounds_.Top; }
  /// The width in pixels.
  int Width() const { return bounds_.Width(); }
  /// The height in pixels.
  int Height() const { return bounds_.Height(); }
  /// The place in the parent's client coordinates.
  const Rect& BoundsRect() const { return bounds_; }
  /// (0, 0, Width, Height).
  Rect ClientRect() const { return {0, 0, Width(), Height()}; }
  /// Moves and resizes the control; a windowless one is repainted at both places.
  void SetBounds(int left, int top, int width, int height);
  /// Resizes the control, keeping its place.
  void SetSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

  /// Whether the control itself is shown.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  /// Visible, and so is every parent up to the form.
  bool Showing() const;

  /// The windowed control it lies on; nullptr for none.
  WinControl* Parent() const { return parent_; }
  /// Places the control on `parent` (nullptr: on none), after the controls already there.
  void SetParent(WinControl* parent);

  /// The control's own font, or its parent's while it has none of its own.
  const Font& GetFont() const;
  /// Gives the control a font of its own.
  void SetFont(const Font& font);
  /// The background colour.
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  /// How the control follows its parent's size.
  TAlign Align() const { return align_; }
  /// The parent places its aligned children again.
  void SetAlign(TAlign align);
  /// While on, an aligned control keeps its margins from the parent's edges.
  bool AlignWithMargins() const { return align_with_margins_; }
  void SetAlignWithMargins(bool on);
  /// The margins kept while AlignWithMargins is on.
  const tavorin::Margins& GetMargins() const { return margins_; }
  void SetMargins(const tavorin::Margins& margins);

  /// True for a control with a window of its own.
  virtual bool Windowed() const { return false; }
  /// Paints a windowless control in its parent's client coordinates.
  virtual void Paint(Canvas& canvas);
  /// Asks the parent's window to repaint this control's place.
  void Invalidate();

  /// Mouse input of a windowless control, from its parent: the mouse came over it.
  virtual void MouseEntered() {}
  /// The mouse left the control.
  virtual void MouseLeft() {}
  /// A press and release of the left button on the control.
  virtual void Clicked() {}

 protected:
  /// Tells the control's window, if it has one, and the parent what changed.
  virtual void Changed(ControlChange what);
  /// The parent's font changed; a control using it follows.
  virtual void ParentFontChanged();

 private:
  friend class WinControl;

  Rect bounds_;
  bool visible_ = true;
  WinControl* parent_ = nullptr;
  Font font_;
  bool parent_font_ = true;
  TColor color_ = clBtnFace;
  TAlign align_ = alNone;
  bool align_with_margins_ = false;
  tavorin::Margins margins_;
};

}  // namespace tavorin
