// Decodes a large baseline JPEG through the JPEG class; bench/run-jpeg-bench sets it against
// libjpeg's djpeg on the same file.
//   jpeg_decode make FILE          writes the 4000 x 3000 test picture to FILE
//   jpeg_decode decode FILE [RUNS] decodes FILE RUNS times (1), prints the fastest in ms
//   jpeg_decode touch [RUNS]       writes a fresh buffer of the picture's bitmap size RUNS
//                                  times (1), prints the fastest in ms: what the first
//                                  writes to new memory cost, which djpeg never pays
//   jpeg_decode start              returns at once: the program's start-up alone
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gui/jpeg_image.h"
#include "tests/support/jpeg_samples.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

int Make(const char* path) {
  const std::vector<uint8_t> jpeg =
      tavorin::test::EncodeJpeg(kWidth, kHeight, tavorin::test::SampleColors::kRgb,
                                 tavorin::test::PhotoLikeSamples(kWidth, kHeight, 3), 90);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
  std::printf("%s: %d x %d, %zu bytes\n", path, kWidth, kHeight, jpeg.size());
  return 0;
}

// Prints the fastest of `runs` runs of `action`, in milliseconds.
template <typename Action>
int PrintFastest(int runs, Action action) {
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    action();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  std::printf("%.1f\n", best);
  return 0;
}

int Decode(const char* path, int runs) {
  return PrintFastest(runs, [&] {
    tavorin::JpegImage image;
    image.LoadFromFile(path);
  });
}

int Touch(int runs) {
  return PrintFastest(runs, [] {
    const size_t size = size_t(kWidth) * kHeight * 4;
    auto* pixels = static_cast<volatile uint8_t*>(std::malloc(size));
    std::memset(const_cast<uint8_t*>(pixels), 1, size);
    pixels[size / 2] = pixels[size - 1];
    std::free(const_cast<uint8_t*>(pixels));
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "make" && argc == 3) return Make(argv[2]);
    if (mode == "decode" && (argc == 3 || argc == 4)) return Decode(argv[2], argc == 4 ? std::atoi(argv[3]) : 1);
    if (mode == "touch" && (argc == 2 || argc == 3)) return Touch(argc == 3 ? std::atoi(argv[2]) : 1);
    if (mode == "start") return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "jpeg_decode: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: jpeg_decode make FILE | decode FILE [RUNS] | touch [RUNS] | start\n");
  return 2;
}
