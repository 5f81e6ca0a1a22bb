#pragma once
// The small pictures stored with the designed form: Windows bitmap files of 32 bits a pixel,
// uncompressed (BI_RGB), as editor/resources/art/draw_art writes them.

#include <cstddef>
#include <cstdint>

#include "platform/gui/bitmap.h"

namespace tavorin {

/// The picture of the bitmap file in `data`; std::invalid_argument for a file that is not an
/// uncompressed 32-bit bitmap or is cut short.
Bitmap DecodeStoredBitmap(const uint8_t* data, size_t size);

}  // namespace tavorin
