/*
 * Holds the non-template half of the form loader: placing a control on its parent and applying the
 * settings of the kinds that bind no handler. For each row, FormLoader calls PlaceControl and then
 * Apply. Overload resolution on the static types decides which PlaceControl runs, so a TabSheet is
 * attached to its page control and a windowed control also takes its tab order. Choosing the
 * active page is left to FormLoader, after all rows.
 */
#include "platform/gui/form_loader.h"

namespace tavorin {
namespace {

void PlaceOnParent(Control& control, TAlign align, const Rect& place, const std::optional<Font>& font) {
  // An aligned control gets its bounds from the alignment, so the place is set only for alNone,
  // and before SetAlign.
  if (align == alNone) control.SetBounds(place.Left, place.Top, place.Width(), place.Height());
  control.SetAlign(align);
  // With no font given, the control's font is left untouched.
  if (font) control.SetFont(*font);
}

void PlaceWindowedOnParent(WinControl& control, TAlign align, const Rect& place, const std::optional<Font>& font,
                           int tab_order) {
  PlaceOnParent(control, align, place, font);
  // kNoTabStop (-1) leaves the control's tab order as it was.
  if (tab_order != kNoTabStop) control.SetTabOrder(tab_order);
}

}  // namespace

void PlaceControl(Control& control, WinControl& parent, TAlign align, const Rect& place,
                  const std::optional<Font>& font, int /*tab_order*/) {
  control.SetParent(&parent);
  PlaceOnParent(control, align, place, font);
}

void PlaceControl(WinControl& control, WinControl& parent, TAlign align, const Rect& place,
                  const std::optional<Font>& font, int tab_order) {
  control.SetParent(&parent);
  PlaceWindowedOnParent(control, align, place, font, tab_order);
}

void PlaceControl(TabSheet& page, PageControl& pages, TAlign align, const Rect& place,
                  const std::optional<Font>& font, int tab_order) {
  // The page is attached through SetPageControl, not SetParent, so the order of the rows is the
  // order of the pages.
  page.SetPageControl(&pages);
  PlaceWindowedOnParent(page, align, place, font, tab_order);
}

void ApplyDesign(PageControl& pages, const PageControlDesign& design) {
  // Turned on so that the margins set next are the ones kept with AlignWithMargins.
  pages.SetAlignWithMargins(true);
  pages.SetMargins(design.margins);
  pages.SetStyle(design.style);
  pages.SetHotTrack(design.hot_track);
  pages.SetImages(design.images);
}

void ApplyDesign(TabSheet& page, const TabSheetDesign& design) {
  page.SetCaption(design.caption);
  page.SetImageIndex(design.image_index);
}

void ApplyDesign(ImageList& images, const ImageListDesign& design) {
  images.SetSize(design.width, design.height);
  // Each source is called only here, so the pictures are built when the row is applied, in order,
  // after any images already in the list.
  for (const BitmapSource& image : design.images) images.Add(image());
}

void ApplyDesign(Image& image, const ImageDesign& design) {
  image.SetAutoSize(design.auto_size);
  image.SetCenter(design.center);
  image.SetTransparent(design.transparent);
  // A null jpeg leaves the picture as it is; jpeg_size is read only when the pointer is set.
  if (design.jpeg != nullptr) image.Picture().LoadJpeg(design.jpeg, design.jpeg_size);
}

void ApplyDesign(Shape& shape, const ShapeDesign& design) {
  shape.SetBrushColor(design.brush);
  shape.SetPenColor(design.pen);
}

void ApplyDesign(Memo& memo, const MemoDesign& design) {
  memo.SetBorderStyle(design.border);
  memo.SetReadOnly(design.read_only);
  // The lines are appended to whatever the memo already holds.
  for (const char* line : design.lines) memo.Lines().Add(line);
}

}  // namespace tavorin
