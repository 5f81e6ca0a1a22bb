#pragma once
// The canvas on a GDI device context, the GDI text measurer, and the GDI objects the peers
// make from fonts, colours and bitmaps. Windows builds only.

#include <windows.h>

#include <vector>

#include "platform/gui/bitmap.h"
#include "platform/gui/canvas.h"
#include "platform/gui/text_measurer.h"
#include "platform/system/scoped_handle_win32.h"

namespace tavorin {

/// The COLORREF of `color`, a system colour resolved now.
COLORREF ColorRef(TColor color);
/// A GDI font of `font`'s face, height, weight, underline and character set.
ScopedFont CreateGdiFont(const Font& font);
/// A DIB section holding `bitmap`'s pixels; std::runtime_error when GDI refuses.
ScopedGdiBitmap CreateGdiBitmap(const Bitmap& bitmap);

/// Selects a GDI object into a device context while it lasts, then the one selected before,
/// so that no object is deleted while it is still selected.
class SelectionScope {
 public:
  SelectionScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectionScope() { SelectObject(dc_, previous_); }
  SelectionScope(const SelectionScope&) = delete;
  SelectionScope& operator=(const SelectionScope&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

/// Paints on `dc`, which it borrows; the objects it selects are deselected when it ends.
class GdiCanvas : public Canvas {
 public:
  /// Paints on `dc` in the library's default font.
  explicit GdiCanvas(HDC dc);
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  void SetBrushColor(TColor color) override { brush_ = color; }
  TColor BrushColor() const override { return brush_; }
  void SetPenColor(TColor color) override { pen_ = color; }
  void SetFont(const Font& font) override;
  void FillRect(const Rect& rect) override;
  void Rectangle(const Rect& rect) override;
  void TextRect(const Rect& rect, const std::string& text, TextAlignment alignment) override;
  void PaintText(const Rect& rect, const std::string& text) override;
  void DrawBitmap(const Bitmap& bitmap, Point at, const Rect& clip) override;

 private:
  HDC dc_;
  TColor brush_ = clWhite;
  TColor pen_ = clBlack;
  TColor font_color_ = clWindowText;
  ScopedFont font_;
  // The device context's original font is selected again before font_ is deleted.
  SelectionScope original_font_;
};

/// Measures on a screen-compatible device context, as DrawText lays the text out.
class GdiTextMeasurer : public TextMeasurer {
 public:
  Size TextExtent(const Font& font, const std::string& text) override;

 private:
  struct MeasuringFont {
    Font font;
    ScopedFont gdi_font;
  };
  // A form's labels measure themselves many times as they are built, under Wine each new
  // device context and font at a cost: both are made on first use and kept. The fonts are
  // declared before the device context, which thus goes first: no font is deleted selected.
  std::vector<MeasuringFont> fonts_;
  ScopedMemoryDc dc_;
  HFONT selected_ = nullptr;
};

}  // namespace tavorin
