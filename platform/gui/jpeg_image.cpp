#include "platform/gui/jpeg_image.h"

#include <csetjmp>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace tavorin {
namespace {

// libjpeg's working memory beside the bitmap. It bounds only what libjpeg keeps of the whole
// picture at once: a progressive or multi-scan picture holds all its coefficients, 128 bytes
// for each 8 x 8 block of each component. Three components as large as a bitmap may be fit
// (384 MiB at 8192 x 8192 without subsampling); four, as CMYK has, fit up to 8184 x 8184, and
// a larger picture of four fails as too large.
constexpr long kMaxDecoderMemory = 512L << 20;

struct ErrorManager {
  jpeg_error_mgr base;  // first, so that libjpeg's pointer to it points to the whole
  std::jmp_buf resume;
  char message[JMSG_LENGTH_MAX];
};

// Goes back to the decode step that called libjpeg, which throws `errors->message`. A C++
// exception must not pass through libjpeg's frames (C, built without exception support), so
// the step throws once the jump has left them.
[[noreturn]] void ResumeStep(ErrorManager* errors) { std::longjmp(errors->resume, 1); }

// libjpeg's own handler ends the process; this one ends the decode with libjpeg's message,
// except past the memory cap, where libjpeg asks for a temporary file that it does not support
// and says only that: there the picture is too large, as a bitmap past its cap says.
[[noreturn]] void ExitToStep(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  if (errors->base.msg_code == JERR_NO_BACKING_STORE) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    std::snprintf(errors->message, sizeof errors->message, "%s",
                  PictureTooLarge(decompress->image_width, decompress->image_height).c_str());
  } else {
    errors->base.format_message(info, errors->message);
  }
  ResumeStep(errors);
}

// The work of the scans that a decode has met so far (JpegImage::kMaxDecodeWork).
struct WorkDone {
  jpeg_progress_mgr base;  // first, so that libjpeg's pointer to it points to the whole
  int scan = 0;            // the last scan counted
  uint64_t work = 0;
};

uint64_t BlocksOf(const jpeg_component_info& component) {
  return uint64_t{component.width_in_blocks} * component.height_in_blocks;
}

// libjpeg calls this between the units of its work. Once a scan's header is read and before
// its data is, the scan's work is added, and a scan past the bound ends the decode.
void BoundWork(j_common_ptr common) {
  const auto* info = reinterpret_cast<j_decompress_ptr>(common);
  auto* done = reinterpret_cast<WorkDone*>(info->progress);
  if (info->input_scan_number == done->scan) return;
  done->scan = info->input_scan_number;
  uint64_t blocks = 0;
  for (int i = 0; i < info->comps_in_scan; ++i) blocks += BlocksOf(*info->cur_comp_info[i]);
  done->work += blocks * static_cast<uint64_t>(info->Se - info->Ss + 1 + JpegImage::kBlockOverhead);
  uint64_t picture = 0;
  for (int i = 0; i < info->num_components; ++i) picture += BlocksOf(info->comp_info[i]);
  if (done->work <= picture * (64 + JpegImage::kBlockOverhead) * JpegImage::kMaxDecodeWork) return;
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "Picture has too many scans to decode");
  ResumeStep(errors);
}

// Warnings (corrupt or missing data, which libjpeg fills in) are counted and the decode goes
// on, as libjpeg's default does; a window program has no console to print the first one on.
void DropMessage(j_common_ptr) {}

// One decompression, destroyed with its owner.
class Decompressor {
 public:
  Decompressor() {
    info_.err = jpeg_std_error(&errors_.base);
    errors_.base.error_exit = ExitToStep;
    errors_.base.output_message = DropMessage;
    Step([this] { jpeg_create_decompress(&info_); });
    info_.mem->max_memory_to_use = kMaxDecoderMemory;
    work_.base.progress_monitor = BoundWork;
    info_.progress = &work_.base;
  }
  ~Decompressor() { jpeg_destroy_decompress(&info_); }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  j_decompress_ptr Info() { return &info_; }

  // Runs `action`, which calls libjpeg and holds nothing that needs destroying, and turns an
  // error that libjpeg raises in it into a JpegError with the error's message.
  template <typename Action>
  void Step(Action&& action) {
    if (setjmp(errors_.resume) != 0) throw JpegError(errors_.message);
    action();
  }

 private:
  jpeg_decompress_struct info_{};
  ErrorManager errors_{};
  WorkDone work_{};
};

// Reads CMYK rows (Adobe's YCCK comes as CMYK too) and mixes them into the bitmap's order.
// CMYK JPEGs store the inks inverted, 255 for no ink, as Adobe's programs write them.
void ReadCmykRows(Decompressor& decompressor, Bitmap& bitmap) {
  j_decompress_ptr info = decompressor.Info();
  std::vector<JSAMPLE> cmyk(static_cast<size_t>(info->output_width) * 4);
  while (info->output_scanline < info->output_height) {
    const int32_t y = static_cast<int32_t>(info->output_scanline);
    decompressor.Step([&] {
      JSAMPROW row = cmyk.data();
      jpeg_read_scanlines(info, &row, 1);
    });
    uint8_t* out = bitmap.Row(y);
    for (size_t i = 0; i < cmyk.size(); i += 4) {
      const unsigned k = cmyk[i + 3];
      out[i] = static_cast<uint8_t>((cmyk[i + 2] * k + 127) / 255);
      out[i + 1] = static_cast<uint8_t>((cmyk[i + 1] * k + 127) / 255);
      out[i + 2] = static_cast<uint8_t>((cmyk[i] * k + 127) / 255);
      out[i + 3] = 0xFF;
    }
  }
}

// Decodes from the source already set into a bitmap.
Bitmap Decode(Decompressor& decompressor) {
  j_decompress_ptr info = decompressor.Info();
  decompressor.Step([&] { jpeg_read_header(info, TRUE); });
  // libjpeg converts grey, YCbCr and RGB straight into the bitmap's byte order, in one pass.
  const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
  info->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  Bitmap bitmap(static_cast<int32_t>(info->image_width), static_cast<int32_t>(info->image_height));
  decompressor.Step([&] { jpeg_start_decompress(info); });
  if (cmyk) {
    ReadCmykRows(decompressor, bitmap);
  } else {
    std::vector<JSAMPROW> rows(info->output_height);
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = bitmap.Row(static_cast<int32_t>(y));
    decompressor.Step([&] {
      while (info->output_scanline < info->output_height) {
        jpeg_read_scanlines(info, rows.data() + info->output_scanline,
                            info->output_height - info->output_scanline);
      }
    });
  }
  decompressor.Step([&] { jpeg_finish_decompress(info); });
  return bitmap;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void JpegImage::LoadFromFile(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw JpegError("Cannot open file \"" + path + "\"");
  Decompressor decompressor;
  decompressor.Step([&] { jpeg_stdio_src(decompressor.Info(), file.get()); });
  bitmap_ = Decode(decompressor);
}

void JpegImage::LoadFromMemory(const uint8_t* data, size_t size) {
  // libjpeg's memory source counts in unsigned long, 32 bits on Windows.
  if constexpr (sizeof(size_t) > sizeof(unsigned long)) {
    if (size > std::numeric_limits<unsigned long>::max()) throw JpegError("JPEG data too large");
  }
  Decompressor decompressor;
  decompressor.Step([&] { jpeg_mem_src(decompressor.Info(), data, static_cast<unsigned long>(size)); });
  bitmap_ = Decode(decompressor);
}

}  // namespace tavorin
