/*
 * GDI implementation of the canvas and of text measuring, plus the helpers that turn the library's
 * colours, fonts and bitmaps into GDI objects. Each painting call creates the brush or pen it
 * needs and releases it when the call ends. Selections are undone through SelectionScope or
 * SaveDC/RestoreDC, so no object is deleted while selected. The canvas keeps one font selected for
 * its whole life. The measurer keeps a memory device context and a font cache, and measures with
 * the same format flags that PaintText draws with, so measured and painted label text match.
 */
#include "platform/gui/gdi_canvas_win32.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/gui/system_look.h"

namespace tavorin {
namespace {

RECT ToRect(const Rect& rect) { return {rect.Left, rect.Top, rect.Right, rect.Bottom}; }

// The text formats of labels: line breaks honoured, tabs expanded, '&' shown as it is.
constexpr UINT kLabelFormat = DT_LEFT | DT_TOP | DT_EXPANDTABS | DT_NOPREFIX;

// DrawText gives an empty text, or the empty line after a trailing line feed, no height; a
// label counts them as lines.
std::string Measurable(const std::string& text) {
  // Example: "" is measured as " ", and "a\n" as "a\n ", so the trailing empty line gets its
  // height.
  return text.empty() || text.back() == '\n' ? text + " " : text;
}

// A bitmap's pixels are a 32-bpp top-down DIB as they are.
BITMAPINFO DibInfo(const Bitmap& bitmap) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = bitmap.Width();
  // A negative height makes the DIB top-down, so row 0 of Pixels() is the top row.
  info.bmiHeader.biHeight = -bitmap.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

COLORREF ColorRef(TColor color) {
  if (IsSystemColor(color)) return GetSysColor(SystemColorIndex(color));
  // Any other colour is masked to its low 24 bits.
  return static_cast<COLORREF>(color & 0xFFFFFF);
}

ScopedFont CreateGdiFont(const Font& font) {
  // Width 0 lets GDI choose the width; Height is passed as given, so a negative value selects by
  // character height.
  ScopedFont gdi_font(CreateFontA(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE,
                                  font.Underline ? TRUE : FALSE, FALSE, static_cast<DWORD>(font.Charset),
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str()));
  // A failure throws instead of returning a null font.
  if (!gdi_font) throw std::runtime_error("Cannot create font " + font.Name);
  return gdi_font;
}

ScopedGdiBitmap CreateGdiBitmap(const Bitmap& bitmap) {
  const BITMAPINFO info = DibInfo(bitmap);
  void* bits = nullptr;
  ScopedGdiBitmap gdi_bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!gdi_bitmap || bits == nullptr) throw std::runtime_error("Cannot create bitmap");
  if (bitmap.Pixels() != nullptr) {
    // Copies Height rows of Stride bytes each; a bitmap with no pixels leaves the section as it
    // was created.
    std::memcpy(bits, bitmap.Pixels(), bitmap.Stride() * static_cast<size_t>(bitmap.Height()));
  }
  return gdi_bitmap;
}

// Member order matters here. font_ exists before original_font_ selects it, and original_font_ is
// destroyed first, restoring the DC's font before font_ is deleted.
GdiCanvas::GdiCanvas(HDC dc) : dc_(dc), font_(CreateGdiFont(DefaultFont())), original_font_(dc_, font_.Get()) {}

void GdiCanvas::SetFont(const Font& font) {
  ScopedFont gdi_font = CreateGdiFont(font);
  // The new font is selected before font_ is replaced, so the old handle is no longer selected
  // when it is deleted.
  SelectObject(dc_, gdi_font.Get());
  font_ = std::move(gdi_font);
  font_color_ = font.Color;
}

void GdiCanvas::FillRect(const Rect& rect) {
  const RECT area = ToRect(rect);
  // ::FillRect takes the brush directly, so nothing is selected into the DC.
  ScopedBrush brush(CreateSolidBrush(ColorRef(brush_)));
  ::FillRect(dc_, &area, brush.Get());
}

void GdiCanvas::Rectangle(const Rect& rect) {
  ScopedBrush brush(CreateSolidBrush(ColorRef(brush_)));
  ScopedPen pen(CreatePen(PS_SOLID, 1, ColorRef(pen_)));
  const SelectionScope selected_brush(dc_, brush.Get());
  // The scopes end in reverse order and restore the DC's previous objects before the pen and brush
  // are deleted.
  const SelectionScope selected_pen(dc_, pen.Get());
  ::Rectangle(dc_, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void GdiCanvas::TextRect(const Rect& rect, const std::string& text, TextAlignment alignment) {
  RECT area = ToRect(rect);
  // Cell text paints its own background in the brush colour; the background mode stays set after
  // the call.
  SetBkMode(dc_, OPAQUE);
  SetBkColor(dc_, ColorRef(brush_));
  SetTextColor(dc_, ColorRef(font_color_));
  DrawTextExA(dc_, const_cast<char*>(text.c_str()), static_cast<int>(text.size()), &area,
              alignment == TextAlignment::kCenter ? DT_CENTER : 0, nullptr);
}

void GdiCanvas::PaintText(const Rect& rect, const std::string& text) {
  RECT area = ToRect(rect);
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, ColorRef(font_color_));
  // Label text is drawn over what is already there, with the same flags that TextExtent measures
  // with.
  DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &area, kLabelFormat);
}

void GdiCanvas::DrawBitmap(const Bitmap& bitmap, Point at, const Rect& clip) {
  if (bitmap.Pixels() == nullptr) return;
  const BITMAPINFO info = DibInfo(bitmap);
  // SaveDC/RestoreDC undo the clip, so later painting is not clipped.
  const int saved = SaveDC(dc_);
  IntersectClipRect(dc_, clip.Left, clip.Top, clip.Right, clip.Bottom);
  StretchDIBits(dc_, at.X, at.Y, bitmap.Width(), bitmap.Height(), 0, 0, bitmap.Width(), bitmap.Height(),
                bitmap.Pixels(), &info, DIB_RGB_COLORS, SRCCOPY);
  RestoreDC(dc_, saved);
}

Size GdiTextMeasurer::TextExtent(const Font& font, const std::string& text) {
  // The DC is made on the first call. If it cannot be made, the extent is zero; CreateGdiFont can
  // still throw.
  if (!dc_) dc_ = ScopedMemoryDc(CreateCompatibleDC(nullptr));
  if (!dc_) return {};
  // Linear search by Font equality. The cache gains one entry per distinct font and never shrinks.
  auto cached = std::find_if(fonts_.begin(), fonts_.end(), [&](const MeasuringFont& f) { return f.font == font; });
  if (cached == fonts_.end()) cached = fonts_.insert(fonts_.end(), MeasuringFont{font, CreateGdiFont(font)});
  // SelectObject runs only when the font differs from the one selected last.
  if (selected_ != cached->gdi_font.Get()) {
    selected_ = cached->gdi_font.Get();
    SelectObject(dc_.Get(), selected_);
  }
  const std::string measured = Measurable(text);
  RECT area{0, 0, 0, 0};
  // DT_CALCRECT only measures: starting from an empty rect, it grows to fit the text's lines, and
  // nothing is drawn.
  DrawTextA(dc_.Get(), measured.c_str(), static_cast<int>(measured.size()), &area, kLabelFormat | DT_CALCRECT);
  return {area.right - area.left, area.bottom - area.top};
}

}  // namespace tavorin
