// appicon: draws the game's application icon (a dress on a hanger on a rounded tile) as a
// PNG, for the window and for the desktop entry.
//   appicon OUT.png [SIZE]
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Starts a fresh path, so no line is drawn from an earlier current point to the first arc.
  cairo_new_sub_path(cr);
  // Cairo's y axis points down, so growing angles run clockwise: top right, bottom right, bottom
  // left, top left. Cairo joins each arc to the one before with a straight edge.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Coordinates and line widths are fractions of the side s, so the picture looks alike at any size.
// At 256 the tile starts at 10.24 and is 235.52 wide.
void Draw(cairo_t* cr, double s) {
  // Tile: a soft pink-to-lilac gradient.
  cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, 0, s);
  cairo_pattern_add_color_stop_rgb(bg, 0, 1.00, 0.72, 0.82);
  cairo_pattern_add_color_stop_rgb(bg, 1, 0.78, 0.62, 0.96);
  RoundedRect(cr, s * 0.04, s * 0.04, s * 0.92, s * 0.92, s * 0.2);
  cairo_set_source(cr, bg);
  cairo_fill(cr);
  // The context keeps its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(bg);

  // Hanger: hook and shoulders.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, 0.45, 0.30, 0.55);
  cairo_set_line_width(cr, s * 0.035);
  // Sweeps 1.3 pi, or 234 degrees, from the left over the top and past the right side, leaving the
  // hook open at the lower left.
  cairo_arc(cr, s * 0.5, s * 0.2, s * 0.06, M_PI, 2.3 * M_PI);
  cairo_stroke(cr);
  cairo_move_to(cr, s * 0.5, s * 0.27);
  cairo_line_to(cr, s * 0.24, s * 0.38);
  cairo_line_to(cr, s * 0.76, s * 0.38);
  cairo_close_path(cr);
  cairo_stroke(cr);

  // Dress: bodice and a flared skirt, white with a coral belt.
  cairo_move_to(cr, s * 0.38, s * 0.36);
  cairo_curve_to(cr, s * 0.42, s * 0.42, s * 0.58, s * 0.42, s * 0.62, s * 0.36);
  cairo_line_to(cr, s * 0.60, s * 0.54);
  cairo_curve_to(cr, s * 0.72, s * 0.66, s * 0.80, s * 0.78, s * 0.82, s * 0.86);
  cairo_curve_to(cr, s * 0.62, s * 0.90, s * 0.38, s * 0.90, s * 0.18, s * 0.86);
  cairo_curve_to(cr, s * 0.20, s * 0.78, s * 0.28, s * 0.66, s * 0.40, s * 0.54);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // Keeps the path, so the stroke below can outline the same shape; a plain fill would clear it.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.45, 0.30, 0.55);
  cairo_set_line_width(cr, s * 0.02);
  cairo_stroke(cr);
  // Painted last, to cover the waist at 0.54 and the outline on both sides of it: the belt runs
  // from 0.395 to 0.605, the waist from 0.40 to 0.60.
  cairo_rectangle(cr, s * 0.395, s * 0.52, s * 0.21, s * 0.045);
  cairo_set_source_rgb(cr, 1.0, 0.45, 0.45);
  cairo_fill(cr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: appicon OUT.png [SIZE]\n");
    return 2;
  }
  // Text that is not a number becomes 0 here, which the range check then rejects.
  const int size = argc == 3 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 4096) {
    std::fprintf(stderr, "appicon: SIZE must be from 16 to 4096\n");
    return 2;
  }
  // A new surface is fully transparent, so the corners outside the rounded tile stay clear.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  Draw(cr, size);
  cairo_destroy(cr);
  // The surface has its own reference and outlives the context. If creating it failed, that error
  // is returned here too.
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "appicon: cannot write %s: %s\n", argv[1], cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
