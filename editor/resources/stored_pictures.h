// The pictures stored with the designed form, as the files in editor/resources/ hold them:
// the About page's logo (a baseline JFIF JPEG, 115 x 75, three components), and the two tab
// pictures and two button glyphs (32 x 32, 32-bit BI_RGB bitmaps, see
// platform/gui/stored_bitmap.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tavorin {

/// A file's bytes, compiled into the program.
struct StoredBytes {
  const uint8_t* data;
  size_t size;
};

/// logo.jpg
extern const StoredBytes kLogoJpeg;
/// tab_about.bmp: the "About" tab, image 0 of the tab images.
extern const StoredBytes kTabAboutBmp;
/// tab_schedule.bmp: the "Time restrictions" tab, image 1.
extern const StoredBytes kTabScheduleBmp;
/// glyph_save.bmp: "Save user settings".
extern const StoredBytes kGlyphSaveBmp;
/// glyph_remove.bmp: "Remove user settings".
extern const StoredBytes kGlyphRemoveBmp;

}  // namespace tavorin
