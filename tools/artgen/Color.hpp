// Colours of the art: plain RGB in 0..1 with helpers for the darker outline shade and
// the single highlight and shadow tones each fill may have.
#pragma once

#include <string_view>

namespace artgen {

struct Rgb {
  double r = 1, g = 1, b = 1;
};

// "#rrggbb" or "rrggbb"; anything unreadable gives a loud magenta so it is seen on a sheet.
Rgb Hex(std::string_view s);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Darker(Rgb c, double amount);   // towards a deep plum, never pure black
Rgb Lighter(Rgb c, double amount);  // towards white
Rgb OutlineOf(Rgb fill);            // the outline shade of a fill
Rgb ShadowOf(Rgb fill);
Rgb HighlightOf(Rgb fill);
double Luma(Rgb c);

}  // namespace artgen
