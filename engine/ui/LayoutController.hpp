// LayoutController: a component that sizes or places rectangles. The UI system runs every
// enabled controller in the layout phase (after Update, before drawing), walking the shown
// hierarchy parents first; on one object the size fitters run before the layout groups.
#pragma once

namespace eng {

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  // 0: sizes this object (fitters), 1: places the children (layout groups).
  virtual int layoutPass() const = 0;
  virtual void ApplyLayout() = 0;
};

}  // namespace eng
