// Canvas: the root of a screen-space UI tree, drawn over the world. An outermost canvas (at
// the scene root, or under plain objects that sit at the origin unturned and unscaled, such as
// a screen that holds world sprites and its own buttons) fits itself to the screen whenever it
// is woken, drawn or hit-tested and in the layout phase: its rectangle is the screen size
// divided by the scale factor, its local scale is the scale factor, centred on the screen, so
// world units of its subtree are screen pixels.
// The scale factor comes from a CanvasScaler on the same object, else from scaleFactor.
// Canvases are drawn by sortingOrder, then in hierarchy order; a canvas inside another
// canvas is just part of the outer one.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Renderable.hpp"

namespace eng {

class Canvas : public Component, public ScreenSpaceRoot {
 public:
  int order = 0;             // scene field "sortingOrder"
  float scaleFactor = 1.0f;  // used when there is no CanvasScaler
  bool inCaptures = true;    // false: screen captures leave this canvas out (see ScreenSpaceRoot)

  // Fits an outermost canvas to the screen (no effect on a canvas inside another).
  void Refresh();
  // The factor from canvas units to screen pixels.
  float currentScaleFactor() const;
  // The outermost canvas above (or on) `g`, or none.
  static Canvas* RootCanvasOf(const GameObject& g);

  void PrepareScreenSpace() override { Refresh(); }
  int screenSortingOrder() const override { return order; }
  bool inScreenCaptures() const override { return inCaptures; }

  static void Describe(TypeBuilder<Canvas>& t);

 protected:
  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }
};

}  // namespace eng
