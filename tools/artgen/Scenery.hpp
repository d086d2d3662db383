// Props of the storybook world, shared by the backgrounds, the town map and the
// find-the-difference pictures. Every prop is drawn at a position and a size.
#pragma once

#include "tools/artgen/Painter.hpp"

namespace artgen::scenery {

// Declares the drawing functions for the props. They are free functions with no state shared
// through this header: what a prop needs comes in as the painter, an anchor point or edge, sizes
// and colours. The anchor is a centre-like point c or a ground point base, and the two aren't
// interchangeable when a prop is moved. Colours are plain arguments, so a caller can recolour a
// prop before the call, as PaintShop does for locked shops. Overlap follows call order, so callers
// draw from back to front.
void Cloud(const Painter& p, Pt c, double w, Rgb color = Rgb{1, 1, 1});
void Sun(const Painter& p, Pt c, double r);
void Moon(const Painter& p, Pt c, double r);
void Tree(const Painter& p, Pt base, double h, Rgb leaves, bool fruit = false);
void PineTree(const Painter& p, Pt base, double h, Rgb leaves, bool snow = false);
void Bush(const Painter& p, Pt base, double w, Rgb leaves);
void Flower(const Painter& p, Pt base, double h, Rgb petal);
void Grass(const Painter& p, double y, double w, Rgb color);  // grass band from y down to the bottom
void Fence(const Painter& p, double y, double x0, double x1, double h, Rgb color);
// A little house: wall rectangle with a roof, a door and windows.
void House(const Painter& p, Pt base, double w, double h, Rgb wall, Rgb roof);
// Callers count on c being the middle: PaintShop asks for 90 x 80 at (100, 272) and later lays a
// 96 x 88 shutter around that same point to hide it.
void Window(const Painter& p, Pt c, double w, double h, Rgb frame, Rgb glass);
void Rainbow(const Painter& p, Pt c, double r, double band);
void Heart(const Painter& p, Pt c, double size, Rgb color);
void StarProp(const Painter& p, Pt c, double r, Rgb color);
void Balloon(const Painter& p, Pt c, double r, Rgb color);
void Fish(const Painter& p, Pt c, double size, Rgb color, bool left = false);
void Shell(const Painter& p, Pt c, double size, Rgb color);
void Lollipop(const Painter& p, Pt base, double h, Rgb color);
void Snowman(const Painter& p, Pt base, double h);
void Bench(const Painter& p, Pt base, double w, Rgb color);
void Lamp(const Painter& p, Pt base, double h, Rgb color);
void Umbrella(const Painter& p, Pt base, double h, Rgb a, Rgb b);
void Cake(const Painter& p, Pt base, double w, Rgb cream, Rgb berry);
void Cupcake(const Painter& p, Pt base, double w, Rgb cup, Rgb cream);
void Bread(const Painter& p, Pt c, double w, Rgb crust);
void Book(const Painter& p, Pt base, double w, double h, Rgb cover);
void Ball(const Painter& p, Pt c, double r, Rgb a, Rgb b);
void Teddy(const Painter& p, Pt c, double size, Rgb fur);
// The base is where the pot stands. PaintShop passes y = 378, which is also the lower edge of its
// wall (150 + 228), so pots and wall share one ground line.
void Pot(const Painter& p, Pt base, double w, Rgb pot, Rgb plant);
void Cup(const Painter& p, Pt base, double w, Rgb color);
void Butterfly(const Painter& p, Pt c, double size, Rgb color);
void Bird(const Painter& p, Pt c, double size, Rgb color);
void Kite(const Painter& p, Pt c, double size, Rgb a, Rgb b);
void Duck(const Painter& p, Pt c, double size, Rgb color);
void Apple(const Painter& p, Pt c, double r, Rgb color);
void Clock(const Painter& p, Pt c, double r, Rgb rim);
void Picture(const Painter& p, Pt c, double w, double h, Rgb frame);
void Rug(const Painter& p, Pt c, double rx, double ry, Rgb a, Rgb b);
void Block(const Painter& p, Pt base, double s, Rgb color, const char* letter);

}  // namespace artgen::scenery
