// Writes the pictures that bench/jpeg-worst-case gives the editor as its background.jpg: for
// three components (8192 x 8192) and four (CMYK, 8184 x 8184), the largest that the bitmap's
// and the decoder's caps allow, and for each coding (huffman, arithmetic),
//   MODEL-CODING-normal.jpg  the picture as cjpeg -progressive (-arithmetic) writes it
//   MODEL-CODING-first.jpg   its first scan (DC, all components) repeated, then its others,
//                            as much as the JPEG class takes on (JpegImage::kMaxDecodeWork)
//   MODEL-CODING-last.jpg    its first scan, then its last (the refinement of the largest
//                            component's AC band) repeated as much
//   MODEL-CODING-past.jpg    the first scan repeated once more than that
// and prints a line for each: its scans, their work in pictures, its size.
//   jpeg_worst_case make DIR [SIDE [WORK]]
// SIDE and WORK (default: the sizes above and JpegImage::kMaxDecodeWork) make square
// pictures of another size and repeat to another amount of work, to measure what a unit of
// work costs against a normal decode.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gui/jpeg_image.h"
#include "tests/support/jpeg_samples.h"

namespace {

using tavorin::JpegImage;
using tavorin::test::JpegEncoding;
using tavorin::test::JpegScan;
using tavorin::test::JpegScans;
using tavorin::test::SampleColors;

void Write(const std::string& path, const std::vector<uint8_t>& jpeg) {
  const JpegScans listed = tavorin::test::ListScans(jpeg);
  double work = 0;
  for (const JpegScan& scan : listed.scans) work += tavorin::test::ScanWork(scan);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
  std::printf("%-28s %4zu scans, work %5.2f, %10zu bytes\n", path.substr(path.rfind('/') + 1).c_str(),
              listed.scans.size(), work / tavorin::test::PictureWork(listed), jpeg.size());
}

int Make(const std::string& dir, int side, double work) {
  struct Model {
    const char* name;
    SampleColors colors;
    int channels;
    int side;
  };
  const Model models[] = {{"rgb", SampleColors::kRgb, 3, 8192}, {"cmyk", SampleColors::kCmyk, 4, 8184}};
  for (const Model& model : models) {
    const int size = side > 0 ? side : model.side;
    const std::vector<uint8_t> samples = tavorin::test::PhotoLikeSamples(size, size, model.channels);
    for (const bool arithmetic : {false, true}) {
      const JpegEncoding encoding{.progressive = true, .arithmetic = arithmetic};
      const std::vector<uint8_t> jpeg = tavorin::test::EncodeJpeg(size, size, model.colors, samples, 90, encoding);
      const size_t last = tavorin::test::ListScans(jpeg).scans.size() - 1;
      std::vector<size_t> others;
      for (size_t scan = 1; scan <= last; ++scan) others.push_back(scan);
      const std::string stem = dir + "/" + model.name + (arithmetic ? "-arithmetic" : "-huffman");
      Write(stem + "-normal.jpg", jpeg);
      Write(stem + "-first.jpg", tavorin::test::WithScanRepeatedToWork(jpeg, {}, 0, others, work));
      Write(stem + "-last.jpg", tavorin::test::WithScanRepeatedToWork(jpeg, {0}, last, {}, work));
      Write(stem + "-past.jpg", tavorin::test::WithScanRepeatedToWork(jpeg, {}, 0, others, work, 1));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && argc <= 5 && std::string(argv[1]) == "make") {
    try {
      return Make(argv[2], argc >= 4 ? std::atoi(argv[3]) : 0,
                  argc == 5 ? std::atof(argv[4]) : JpegImage::kMaxDecodeWork);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "jpeg_worst_case: %s\n", e.what());
      return 1;
    }
  }
  std::fprintf(stderr, "usage: jpeg_worst_case make DIR [SIDE [WORK]]\n");
  return 2;
}
