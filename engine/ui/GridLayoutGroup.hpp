// GridLayoutGroup: places the shown children of its object in a grid of cellSize cells with
// spacing between them and padding inside the rectangle, filling rows (startAxis Horizontal)
// or columns first from startCorner. The cell count along the rows or columns is fixed by
// constraint, or follows from the rectangle's size (Flexible). The block of cells is placed
// by childAlignment. Children get top-left anchors and the cell size.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/LayoutController.hpp"

namespace eng {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  static void Describe(RecordBuilder<RectOffset>& r);
};

class GridLayoutGroup : public Component, public LayoutController {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  RectOffset padding;
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  int layoutPass() const override { return 1; }
  void ApplyLayout() override;
  // The size that holds every shown child (for content size fitters).
  glm::vec2 preferredSize() const;

  static void Describe(TypeBuilder<GridLayoutGroup>& t);

 private:
  glm::ivec2 CellCounts(int children) const;
};

}  // namespace eng
