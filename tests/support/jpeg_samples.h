#pragma once
// JPEG files made by libjpeg's encoder from pixels given in code, so that the pictures of the
// tests and benchmarks are reproducible and none is committed.

#include <cstdint>
#include <vector>

namespace tavorin::test {

/// What the samples of one pixel are.
enum class SampleColors {
  kRgb,   ///< R, G, B
  kGray,  ///< one grey level
  kCmyk,  ///< C, M, Y, K as a CMYK JPEG stores them: inverted, 255 is no ink
};

/// The bytes of a baseline JPEG of `width` x `height` pixels from `samples` (top-down rows,
/// no padding), at `quality` (1 to 100).
std::vector<uint8_t> EncodeJpeg(int width, int height, SampleColors colors,
                                const std::vector<uint8_t>& samples, int quality = 95);

}  // namespace tavorin::test
