// e2e_pixels: pixel checks for the end-to-end test, on PNG files (the game's screenshots)
// and XWD files (window dumps from xwd, what the X server really shows).
//   e2e_pixels expect FILE FX FY #rrggbb TOLERANCE   the pixel at fractions (FX, FY) of the
//                                                    width and height, from the top left
//   e2e_pixels same A B TOLERANCE                    same size, every channel within TOLERANCE
//   e2e_pixels differ A B FX FY                      the pixels at (FX, FY) clearly differ
//   e2e_pixels size FILE                             prints WIDTHxHEIGHT
//   e2e_pixels topng IN OUT.png                      converts (an XWD dump) to PNG, to look at
//   e2e_pixels varied FILE                           not a blank picture: some pixels differ
//                                                    clearly from the top-left one
//   e2e_pixels region-same A B FX0 FY0 FX1 FY1 SHARE    in that box (fractions, top left), at
//                                                    most SHARE (0..1) of the pixels clearly differ
//   e2e_pixels region-differ A B FX0 FY0 FX1 FY1 SHARE  at least SHARE of them clearly differ
//   e2e_pixels crop IN X Y W H OUT.png               the W x H pixels from (X, Y), top left
// Exit 0 when the check holds, 1 when it does not (with the reason), 2 on bad use.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/ImageCodec.hpp"

namespace {

uint32_t Be32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

int Shift(uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++s;
  return s;
}

// An XWD dump of a 24/32-bit TrueColor window (what xwd writes for an Xvfb screen of depth 24).
std::shared_ptr<eng::Texture> ReadXwd(const std::vector<uint8_t>& b, std::string& error) {
  if (b.size() < 100) return error = "XWD file too short", nullptr;
  const uint32_t headerSize = Be32(&b[0]), version = Be32(&b[4]);
  const uint32_t width = Be32(&b[16]), height = Be32(&b[20]);
  const uint32_t byteOrder = Be32(&b[28]), bitsPerPixel = Be32(&b[44]), bytesPerLine = Be32(&b[48]);
  const uint32_t redMask = Be32(&b[56]), greenMask = Be32(&b[60]), blueMask = Be32(&b[64]);
  const uint32_t ncolors = Be32(&b[76]);
  if (version != 7) return error = "not an XWD version 7 file", nullptr;
  if (bitsPerPixel != 32 && bitsPerPixel != 24) return error = "unsupported XWD pixel size", nullptr;
  const size_t start = size_t(headerSize) + size_t(ncolors) * 12;
  if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
      start + size_t(bytesPerLine) * height > b.size())
    return error = "XWD file truncated", nullptr;
  auto t = std::make_shared<eng::Texture>(int(width), int(height));
  const int bpp = int(bitsPerPixel / 8);
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = &b[start + size_t(y) * bytesPerLine];
    eng::Color32* out = t->Row(int(y));
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = row + x * bpp;
      uint32_t v = 0;
      for (int i = 0; i < bpp; ++i) v |= uint32_t(byteOrder == 0 ? p[i] : p[bpp - 1 - i]) << (8 * i);
      out[x] = {uint8_t((v & redMask) >> Shift(redMask)), uint8_t((v & greenMask) >> Shift(greenMask)),
                uint8_t((v & blueMask) >> Shift(blueMask)), 255};
    }
  }
  return t;
}

std::shared_ptr<eng::Texture> Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  std::shared_ptr<eng::Texture> t;
  if (file.size() > 4 && file.substr(file.size() - 4) == ".xwd")
    t = ReadXwd(bytes, error);
  else
    t = eng::DecodeImage(bytes, &error);
  if (!t) {
    std::fprintf(stderr, "e2e_pixels: %s: %s\n", file.c_str(), error.c_str());
    std::exit(2);
  }
  return t;
}

// (FX, FY) from the top left -> the pixel (y counted from the bottom, as Texture does).
eng::Color32 At(const eng::Texture& t, double fx, double fy) {
  const int x = std::min(int(fx * t.width()), t.width() - 1);
  const int row = std::min(int(fy * t.height()), t.height() - 1);
  return t.GetPixel(x, t.height() - 1 - row);
}

int Diff(eng::Color32 a, eng::Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string Hex(eng::Color32 c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: e2e_pixels expect FILE FX FY #rrggbb TOL | same A B TOL | differ A B FX FY | size FILE | "
      "varied FILE | topng IN OUT | region-same|region-differ A B FX0 FY0 FX1 FY1 SHARE | "
      "crop IN X Y W H OUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string cmd = argv[1];
  if (cmd == "size" && argc == 3) {
    auto t = Load(argv[2]);
    std::printf("%dx%d\n", t->width(), t->height());
    return 0;
  }
  if (cmd == "topng" && argc == 4) {
    return eng::WritePngFile(argv[3], *Load(argv[2])) ? 0 : 1;
  }
  if (cmd == "crop" && argc == 8) {
    auto t = Load(argv[2]);
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]), w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > t->width() || y + h > t->height()) {
      std::printf("crop %d,%d %dx%d lies outside the %dx%d picture\n", x, y, w, h, t->width(), t->height());
      return 1;
    }
    eng::Texture out(w, h);
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) out.SetPixel(c, h - 1 - r, t->GetPixel(x + c, t->height() - 1 - (y + r)));
    return eng::WritePngFile(argv[7], out) ? 0 : 1;
  }
  if (cmd == "varied" && argc == 3) {
    auto t = Load(argv[2]);
    const eng::Color32 first = At(*t, 0, 0);
    long long off = 0;
    for (const eng::Color32& p : t->Pixels()) off += Diff(p, first) > 32;
    if (off * 100 >= static_cast<long long>(t->Pixels().size())) return 0;
    std::printf("%s is nearly one colour (%s)\n", argv[2], Hex(first).c_str());
    return 1;
  }
  if (cmd == "expect" && argc == 7) {
    auto t = Load(argv[2]);
    unsigned r, g, b;
    if (std::sscanf(argv[5], "#%02x%02x%02x", &r, &g, &b) != 3) return Usage();
    const eng::Color32 want{uint8_t(r), uint8_t(g), uint8_t(b), 255};
    const eng::Color32 got = At(*t, std::atof(argv[3]), std::atof(argv[4]));
    if (Diff(got, want) <= std::atoi(argv[6])) return 0;
    std::printf("%s at (%s, %s): %s, expected %s\n", argv[2], argv[3], argv[4], Hex(got).c_str(), argv[5]);
    return 1;
  }
  if (cmd == "same" && argc == 5) {
    auto a = Load(argv[2]), b = Load(argv[3]);
    if (a->width() != b->width() || a->height() != b->height()) {
      std::printf("sizes differ: %dx%d and %dx%d\n", a->width(), a->height(), b->width(), b->height());
      return 1;
    }
    const int tol = std::atoi(argv[4]);
    long long off = 0;
    auto pa = a->Pixels(), pb = b->Pixels();
    for (size_t i = 0; i < pa.size(); ++i) off += Diff(pa[i], pb[i]) > tol;
    if (off == 0) return 0;
    std::printf("%lld of %zu pixels differ by more than %d\n", off, pa.size(), tol);
    return 1;
  }
  if (cmd == "differ" && argc == 6) {
    auto a = Load(argv[2]), b = Load(argv[3]);
    const double fx = std::atof(argv[4]), fy = std::atof(argv[5]);
    const eng::Color32 ca = At(*a, fx, fy), cb = At(*b, fx, fy);
    if (Diff(ca, cb) > 32) return 0;
    std::printf("both %s at (%s, %s)\n", Hex(ca).c_str(), argv[4], argv[5]);
    return 1;
  }
  if ((cmd == "region-same" || cmd == "region-differ") && argc == 9) {
    auto a = Load(argv[2]), b = Load(argv[3]);
    if (a->width() != b->width() || a->height() != b->height()) {
      std::printf("sizes differ\n");
      return 1;
    }
    const int x0 = int(std::atof(argv[4]) * a->width()), y0 = int(std::atof(argv[5]) * a->height());
    const int x1 = int(std::atof(argv[6]) * a->width()), y1 = int(std::atof(argv[7]) * a->height());
    long long off = 0, all = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++all)
        off += Diff(At(*a, (x + 0.5) / a->width(), (y + 0.5) / a->height()),
                    At(*b, (x + 0.5) / b->width(), (y + 0.5) / b->height())) > 32;
    const double share = all ? double(off) / double(all) : 0.0, limit = std::atof(argv[8]);
    const bool ok = cmd == "region-same" ? share <= limit : share >= limit;
    if (ok) return 0;
    std::printf("%s: %.4f of the box differs (limit %s)\n", cmd.c_str(), share, argv[8]);
    return 1;
  }
  return Usage();
}
