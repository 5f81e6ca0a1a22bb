#pragma once
// The small pictures that a form stores with its design (tab pictures, button glyphs): Windows
// bitmap files of 32 bits a pixel, uncompressed (BI_RGB).

#include <cstddef>
#include <cstdint>

#include "platform/gui/bitmap.h"

namespace tavorin {

/// The picture of the bitmap file in `data`; std::invalid_argument for a file that is not an
/// uncompressed 32-bit bitmap or is cut short.
Bitmap DecodeStoredBitmap(const uint8_t* data, size_t size);

}  // namespace tavorin
