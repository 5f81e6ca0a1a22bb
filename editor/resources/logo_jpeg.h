// The maker's logo of the About page: a baseline JFIF JPEG, 115 x 75, three components,
// stored with the program and decoded when the window is made.
#ifndef TAVORIN_EDITOR_RESOURCES_LOGO_JPEG_H_
#define TAVORIN_EDITOR_RESOURCES_LOGO_JPEG_H_

#include <cstddef>
#include <cstdint>

namespace tavorin {

/// The logo's JPEG stream, as made from editor/resources/logo.jpg.
extern const uint8_t kLogoJpeg[];
/// The number of bytes in kLogoJpeg.
extern const size_t kLogoJpegSize;

}  // namespace tavorin

#endif  // TAVORIN_EDITOR_RESOURCES_LOGO_JPEG_H_
