/*
 * Keeps a Cairo image surface and its context together and moves pixels between memory and PNG
 * files. Saving flushes pending drawing, turns Cairo's premultiplied pixels into straight RGBA row
 * by row and hands them to libpng, while loading lets Cairo decode. OpaqueBounds scans the same
 * memory for visible pixels. A file that cannot be opened, encoded or decoded ends in a
 * runtime_error.
 */
#include "tools/artgen/Canvas.hpp"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace artgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::Canvas(cairo_surface_t* surface)
    : width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)),
      surface_(surface),
      cr_(cairo_create(surface)) {}

// The source's pointers are cleared so that its destructor frees nothing; two owners would release
// the surface twice.
Canvas::Canvas(Canvas&& o) noexcept : width_(o.width_), height_(o.height_), surface_(o.surface_), cr_(o.cr_) {
  o.surface_ = nullptr;
  o.cr_ = nullptr;
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

void Canvas::SavePng(const std::filesystem::path& file) const {
  std::filesystem::create_directories(file.parent_path());
  // Cairo may hold drawing back; without the flush the bytes read below could be stale.
  cairo_surface_flush(surface_);
  std::unique_ptr<FILE, int (*)(FILE*)> fp(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!fp) throw std::runtime_error("cannot write " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here with a nonzero value. The structs are freed by
  // hand, while fp closes the file as the exception leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed for " + file.string());
  }
  png_init_io(png, fp.get());
  // Level 2 with the Sub filter: several times faster than the default and only a
  // little larger on flat art.
  png_set_compression_level(png, 2);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<unsigned char> row(static_cast<size_t>(width_) * 4);
  for (int y = 0; y < height_; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      // Cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA.
      const uint32_t p = src[x];
      const unsigned a = p >> 24;
      unsigned r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      // A red stored as 64 with alpha 128 becomes (64 * 255 + 64) / 128 = 128; adding a / 2 makes
      // the division round. Alpha 0 would divide by zero and 255 needs no change.
      if (a != 0 && a != 255) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      }
      unsigned char* d = &row[static_cast<size_t>(x) * 4];
      d[0] = static_cast<unsigned char>(r > 255 ? 255 : r);
      d[1] = static_cast<unsigned char>(g > 255 ? 255 : g);
      d[2] = static_cast<unsigned char>(b > 255 ? 255 : b);
      d[3] = static_cast<unsigned char>(a);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

Canvas Canvas::Load(const std::filesystem::path& file) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    // Cairo returns an error surface rather than null, and that must be destroyed too.
    cairo_surface_destroy(s);
    throw std::runtime_error("cannot read " + file.string());
  }
  return Canvas(s);
}

Canvas::Box Canvas::OpaqueBounds(int threshold) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // The box starts inside out, so the first visible pixel sets all four edges. If none is found x1
  // stays -1 and the result has w = 0, which PaintItemCard tests before drawing.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width_; ++x)
      if (static_cast<int>(row[x] >> 24) > threshold) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        y1 = y;
      }
  }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace artgen
