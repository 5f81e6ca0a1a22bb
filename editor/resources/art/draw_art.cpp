// Draws the editor's pictures from the shapes below and writes them as the files that the
// resource script and the form take:
//   draw_art OUTPUT_DIR
// writes tavorin.ico (16, 24, 32, 48 px in 256 colours and 16, 24, 32, 48, 256 px in 32-bit
// colour, with transparency), tab_about.bmp, tab_schedule.bmp, glyph_save.bmp,
// glyph_remove.bmp (32 x 32, 32-bit BI_RGB, on the system's usual button face, since buttons
// and tabs show a bitmap as it is) and logo.ppm (115 x 75 on white, which make-art encodes as
// the logo's JPEG). Every shape is given in a unit square, so one design serves every size; edges
// are anti-aliased by 8 x 8 samples per pixel. The output depends on nothing but this file.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

struct Color {
  double r, g, b;
};

constexpr Color kBlue{0.12, 0.31, 0.60};
constexpr Color kDarkBlue{0.07, 0.17, 0.36};
constexpr Color kRed{0.86, 0.12, 0.12};
constexpr Color kWhite{1, 1, 1};
constexpr Color kSilver{0.75, 0.77, 0.80};
constexpr Color kInk{0.13, 0.13, 0.15};
constexpr Color kButtonFace{240 / 255.0, 240 / 255.0, 240 / 255.0};

// Straight-alpha RGBA, channels 0..1, rows top-down.
struct Image {
  int width, height;
  std::vector<std::array<double, 4>> pixels;
  Image(int w, int h) : width(w), height(h), pixels(size_t(w) * h, {0, 0, 0, 0}) {}
  std::array<double, 4>& At(int x, int y) { return pixels[size_t(y) * width + x]; }
};

// An inside test in unit coordinates (x right, y down, 0..1 across the picture's width).
using Inside = std::function<bool(double x, double y)>;

// Paints `color` over the picture where `inside` holds, weighted by the covered samples.
void Fill(Image& image, const Inside& inside, Color color, double opacity = 1) {
  constexpr int kSamples = 8;
  double scale = 1.0 / image.width;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          hits += inside((x + (sx + 0.5) / kSamples) * scale, (y + (sy + 0.5) / kSamples) * scale);
        }
      }
      if (hits == 0) continue;
      double a = opacity * hits / (kSamples * kSamples);
      auto& p = image.At(x, y);
      double out_a = a + p[3] * (1 - a);
      auto mix = [&](double src, double dst) { return (src * a + dst * p[3] * (1 - a)) / out_a; };
      p = {mix(color.r, p[0]), mix(color.g, p[1]), mix(color.b, p[2]), out_a};
    }
  }
}

Inside Circle(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Inside RoundRect(double x0, double y0, double x1, double y1, double r) {
  return [=](double x, double y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    double dx = std::max({x0 + r - x, 0.0, x - (x1 - r)});
    double dy = std::max({y0 + r - y, 0.0, y - (y1 - r)});
    return dx * dx + dy * dy <= r * r;
  };
}

Inside Box(double x0, double y0, double x1, double y1) { return RoundRect(x0, y0, x1, y1, 0); }

// A stroke of width `w` with round ends from (ax, ay) to (bx, by).
Inside Line(double ax, double ay, double bx, double by, double w) {
  return [=](double x, double y) {
    double vx = bx - ax, vy = by - ay;
    double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    double dx = x - (ax + t * vx), dy = y - (ay + t * vy);
    return dx * dx + dy * dy <= w * w / 4;
  };
}

// The part of a circle between two clock positions, in hours, clockwise from `from`.
Inside Sector(double cx, double cy, double r, double from, double to) {
  return [=](double x, double y) {
    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) return false;
    double hours = std::fmod(std::atan2(x - cx, cy - y) / (2 * M_PI) * 12 + 12, 12);
    return from <= to ? hours >= from && hours <= to : hours >= from || hours <= to;
  };
}

// A clock face with its forbidden hours in red: the program's mark.
void DrawClock(Image& image, double cx, double cy, double r) {
  Fill(image, Circle(cx, cy, r), kWhite);
  Fill(image, Sector(cx, cy, r * 0.86, 9, 1), kRed);
  Fill(image, [=](double x, double y) { return Circle(cx, cy, r)(x, y) && !Circle(cx, cy, r * 0.86)(x, y); },
       kDarkBlue);
  Fill(image, Line(cx, cy, cx, cy - r * 0.62, r * 0.16), kInk);
  Fill(image, Line(cx, cy, cx + r * 0.42, cy + r * 0.24, r * 0.16), kInk);
  Fill(image, Circle(cx, cy, r * 0.12), kInk);
}

void DrawIcon(Image& image) {
  Fill(image, RoundRect(0.03, 0.03, 0.97, 0.97, 0.2), kBlue);
  DrawClock(image, 0.5, 0.5, 0.38);
}

// A week's grid of cells, some forbidden: the schedule page.
void DrawScheduleTab(Image& image) {
  Fill(image, RoundRect(0.06, 0.12, 0.94, 0.88, 0.06), kDarkBlue);
  constexpr int kCols = 4, kRows = 3;
  constexpr bool kForbidden[kRows][kCols] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 0}};
  double cell_w = 0.8 / kCols, cell_h = 0.68 / kRows, gap = 0.035;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      double x0 = 0.1 + col * cell_w + gap / 2, y0 = 0.16 + row * cell_h + gap / 2;
      Fill(image, Box(x0, y0, x0 + cell_w - gap, y0 + cell_h - gap), kForbidden[row][col] ? kRed : kWhite);
    }
  }
}

// The letter i in a circle: information about the program.
void DrawAboutTab(Image& image) {
  Fill(image, Circle(0.5, 0.5, 0.45), kBlue);
  Fill(image, Circle(0.5, 0.27, 0.075), kWhite);
  Fill(image, RoundRect(0.43, 0.41, 0.57, 0.79, 0.03), kWhite);
}

// A diskette.
void DrawSaveGlyph(Image& image) {
  Fill(image, RoundRect(0.1, 0.1, 0.9, 0.9, 0.06), kBlue);
  Fill(image, Box(0.28, 0.1, 0.72, 0.38), kSilver);
  Fill(image, Box(0.56, 0.15, 0.66, 0.33), kBlue);
  Fill(image, RoundRect(0.2, 0.52, 0.8, 0.9, 0.03), kWhite);
  Fill(image, Line(0.3, 0.64, 0.7, 0.64, 0.05), kSilver);
  Fill(image, Line(0.3, 0.76, 0.7, 0.76, 0.05), kSilver);
}

// A cross in a red disc.
void DrawRemoveGlyph(Image& image) {
  Fill(image, Circle(0.5, 0.5, 0.42), kRed);
  Fill(image, Line(0.33, 0.33, 0.67, 0.67, 0.12), kWhite);
  Fill(image, Line(0.67, 0.33, 0.33, 0.67, 0.12), kWhite);
}

// The maker's logo: the clock on a blue tile beside a band of a week's cells. Units are the
// width (115 px), so the picture's height is 75/115 of a unit.
void DrawLogo(Image& image) {
  Fill(image, RoundRect(0.02, 0.03, 0.6, 0.62, 0.08), kBlue);
  DrawClock(image, 0.31, 0.325, 0.24);
  constexpr int kRows = 7, kCols = 4;
  double cell = 0.082, gap = 0.012;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      double x0 = 0.64 + col * cell, y0 = 0.03 + row * cell * 0.99;
      bool forbidden = (row + col * 3) % 5 == 0 || row >= 5;
      Fill(image, Box(x0, y0, x0 + cell - gap, y0 + cell - gap), kDarkBlue);
      Fill(image, Box(x0 + gap, y0 + gap, x0 + cell - 2 * gap, y0 + cell - 2 * gap), forbidden ? kRed : kWhite);
    }
  }
}

// Little-endian writers.
void Put16(std::string& out, uint32_t v) { out.push_back(char(v)), out.push_back(char(v >> 8)); }
void Put32(std::string& out, uint32_t v) { Put16(out, v & 0xFFFF), Put16(out, v >> 16); }
void PutBig32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(v >> shift));
}

uint8_t Byte(double channel) { return uint8_t(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); }

bool Opaque(const std::array<double, 4>& p) { return p[3] >= 0.5; }

// BGRA of one pixel, straight alpha.
std::array<uint8_t, 4> Bgra(const std::array<double, 4>& p) {
  if (Byte(p[3]) == 0) return {0, 0, 0, 0};
  return {Byte(p[2]), Byte(p[1]), Byte(p[0]), Byte(p[3])};
}

size_t RowBytes(int width, int bits) { return (size_t(width) * bits + 31) / 32 * 4; }

// A BITMAPINFOHEADER; icons give twice the height (colour rows, then the mask's).
void PutInfoHeader(std::string& out, int width, int height, int bits, uint32_t image_bytes) {
  Put32(out, 40), Put32(out, uint32_t(width)), Put32(out, uint32_t(height));
  Put16(out, 1), Put16(out, uint32_t(bits));
  Put32(out, 0), Put32(out, image_bytes), Put32(out, 2835), Put32(out, 2835);
  Put32(out, bits == 8 ? 256 : 0), Put32(out, 0);
}

// The 1-bit transparency mask of an icon image, bottom-up.
void PutMask(std::string& out, Image& image) {
  for (int y = image.height - 1; y >= 0; --y) {
    std::string row(RowBytes(image.width, 1), '\0');
    for (int x = 0; x < image.width; ++x) {
      if (!Opaque(image.At(x, y))) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    out += row;
  }
}

void PutBgraRows(std::string& out, Image& image) {
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      for (uint8_t b : Bgra(image.At(x, y))) out.push_back(char(b));
    }
  }
}

// A 32-bit icon image in the DIB form.
std::string Icon32(Image& image) {
  std::string out;
  uint32_t bytes = uint32_t(RowBytes(image.width, 32) * image.height + RowBytes(image.width, 1) * image.height);
  PutInfoHeader(out, image.width, image.height * 2, 32, bytes);
  PutBgraRows(out, image);
  PutMask(out, image);
  return out;
}

using Rgb = std::array<uint8_t, 3>;

Rgb OpaqueRgb(const std::array<double, 4>& p) { return {Byte(p[0]), Byte(p[1]), Byte(p[2])}; }

// A 256-colour icon image: the 256 most frequent colours of the opaque pixels (ties by
// value, so the choice is stable), every pixel mapped to the nearest of them.
std::string Icon8(Image& image) {
  std::map<Rgb, int> counts;
  for (auto& p : image.pixels) {
    if (Opaque(p)) ++counts[OpaqueRgb(p)];
  }
  std::vector<std::pair<int, Rgb>> ranked;
  for (auto& [rgb, n] : counts) ranked.push_back({-n, rgb});
  std::sort(ranked.begin(), ranked.end());
  std::vector<Rgb> palette;
  for (size_t i = 0; i < ranked.size() && i < 256; ++i) palette.push_back(ranked[i].second);
  auto nearest = [&](const Rgb& c) {
    size_t best = 0;
    int best_d = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
      int d = 0;
      for (int k = 0; k < 3; ++k) d += (int(c[k]) - palette[i][k]) * (int(c[k]) - palette[i][k]);
      if (d < best_d) best = i, best_d = d;
    }
    return uint8_t(best);
  };
  std::string out;
  uint32_t bytes = uint32_t(RowBytes(image.width, 8) * image.height + RowBytes(image.width, 1) * image.height);
  PutInfoHeader(out, image.width, image.height * 2, 8, bytes);
  for (size_t i = 0; i < 256; ++i) {
    Rgb c = i < palette.size() ? palette[i] : Rgb{0, 0, 0};
    out.push_back(char(c[2])), out.push_back(char(c[1])), out.push_back(char(c[0])), out.push_back('\0');
  }
  for (int y = image.height - 1; y >= 0; --y) {
    std::string row(RowBytes(image.width, 8), '\0');
    for (int x = 0; x < image.width; ++x) {
      if (Opaque(image.At(x, y))) row[x] = char(nearest(OpaqueRgb(image.At(x, y))));
    }
    out += row;
  }
  PutMask(out, image);
  return out;
}

void PutPngChunk(std::string& out, const char* type, const std::string& data) {
  PutBig32(out, uint32_t(data.size()));
  std::string body = type + data;
  out += body;
  PutBig32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// A PNG of RGBA rows, as icons carry their 256-pixel image.
std::string Png(Image& image) {
  std::string raw;
  for (int y = 0; y < image.height; ++y) {
    raw.push_back('\0');
    for (int x = 0; x < image.width; ++x) {
      auto bgra = Bgra(image.At(x, y));
      for (int k : {2, 1, 0, 3}) raw.push_back(char(bgra[k]));
    }
  }
  std::string packed(compressBound(uLong(raw.size())), '\0');
  uLongf packed_size = uLongf(packed.size());
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(raw.data()),
            uLong(raw.size()), 9);
  packed.resize(packed_size);
  std::string header;
  PutBig32(header, uint32_t(image.width)), PutBig32(header, uint32_t(image.height));
  header += std::string("\x08\x06\x00\x00\x00", 5);
  std::string out = "\x89PNG\r\n\x1a\n";
  PutPngChunk(out, "IHDR", header);
  PutPngChunk(out, "IDAT", packed);
  PutPngChunk(out, "IEND", "");
  return out;
}

struct IconEntry {
  int size, bits;
  std::string data;
};

std::string Ico(const std::vector<IconEntry>& entries) {
  std::string out;
  Put16(out, 0), Put16(out, 1), Put16(out, uint32_t(entries.size()));
  uint32_t offset = uint32_t(6 + 16 * entries.size());
  for (auto& e : entries) {
    out.push_back(char(e.size & 0xFF)), out.push_back(char(e.size & 0xFF));
    out.push_back('\0'), out.push_back('\0');
    Put16(out, 1), Put16(out, uint32_t(e.bits));
    Put32(out, uint32_t(e.data.size())), Put32(out, offset);
    offset += uint32_t(e.data.size());
  }
  for (auto& e : entries) out += e.data;
  return out;
}

std::string Bmp(Image& image) {
  std::string info;
  uint32_t bytes = uint32_t(RowBytes(image.width, 32) * image.height);
  PutInfoHeader(info, image.width, image.height, 32, bytes);
  PutBgraRows(info, image);
  std::string out = "BM";
  Put32(out, uint32_t(14 + info.size())), Put32(out, 0), Put32(out, 14 + 40);
  return out + info;
}

std::string Ppm(Image& image) {
  std::string out = "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
  for (auto& p : image.pixels) {
    for (uint8_t c : OpaqueRgb(p)) out.push_back(char(c));
  }
  return out;
}

bool Write(const std::string& dir, const std::string& name, const std::string& bytes) {
  std::string path = dir + "/" + name;
  FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (file != nullptr) ok = std::fclose(file) == 0 && ok;
  if (!ok) std::fprintf(stderr, "draw_art: cannot write %s\n", path.c_str());
  return ok;
}

Image Drawn(int width, int height, void (*draw)(Image&)) {
  Image image(width, height);
  draw(image);
  return image;
}

// The picture drawn over `background`, every pixel opaque.
Image DrawnOn(Color background, int width, int height, void (*draw)(Image&)) {
  Image image(width, height);
  Fill(image, Box(0, 0, 1, 1), background);
  draw(image);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_art OUTPUT_DIR\n");
    return 2;
  }
  std::string dir = argv[1];
  std::vector<IconEntry> icon;
  for (int size : {16, 24, 32, 48}) {
    Image image = Drawn(size, size, DrawIcon);
    icon.push_back({size, 8, Icon8(image)});
  }
  for (int size : {16, 24, 32, 48}) {
    Image image = Drawn(size, size, DrawIcon);
    icon.push_back({size, 32, Icon32(image)});
  }
  Image large = Drawn(256, 256, DrawIcon);
  icon.push_back({256, 32, Png(large)});

  struct Output {
    const char* name;
    void (*draw)(Image&);
  };
  bool ok = Write(dir, "tavorin.ico", Ico(icon));
  for (Output out : {Output{"tab_about.bmp", DrawAboutTab}, Output{"tab_schedule.bmp", DrawScheduleTab},
                     Output{"glyph_save.bmp", DrawSaveGlyph}, Output{"glyph_remove.bmp", DrawRemoveGlyph}}) {
    Image image = DrawnOn(kButtonFace, 32, 32, out.draw);
    ok = Write(dir, out.name, Bmp(image)) && ok;
  }
  Image logo = DrawnOn(kWhite, 115, 75, DrawLogo);
  ok = Write(dir, "logo.ppm", Ppm(logo)) && ok;
  return ok ? 0 : 1;
}
