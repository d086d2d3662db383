// An RGBA drawing surface that owns its Cairo context and writes itself as a PNG.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace artgen {

class Canvas {
 public:
  Canvas(int width, int height);
  // Takes ownership of an existing image surface (for example one read from a PNG).
  explicit Canvas(cairo_surface_t* surface);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }

  // Writes RGBA with a fast zlib level; creates parent folders. Throws on failure.
  void SavePng(const std::filesystem::path& file) const;
  // Reads a PNG into a new canvas; throws when the file cannot be decoded.
  static Canvas Load(const std::filesystem::path& file);
  Canvas(Canvas&& o) noexcept;

  // Smallest rectangle holding every pixel with alpha above the threshold: x, y, w, h.
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
  };
  Box OpaqueBounds(int alphaThreshold = 8) const;

 private:
  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace artgen
