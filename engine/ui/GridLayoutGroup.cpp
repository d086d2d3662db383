/*
 * Places an object's shown children in a grid of equal cells and reports the size such a grid
 * needs. CellCounts settles columns and rows from the constraint or the current rectangle; both
 * preferredSize and ApplyLayout build on it. ApplyLayout then aligns the occupied block within the
 * padding and positions each child from the top left corner.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"

namespace eng {

void RectOffset::Describe(RecordBuilder<RectOffset>& r) {
  r.Field("left", &RectOffset::left);
  r.Field("right", &RectOffset::right);
  r.Field("top", &RectOffset::top);
  r.Field("bottom", &RectOffset::bottom);
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
  t.Field("padding", &GridLayoutGroup::padding);
  t.Field("cellSize", &GridLayoutGroup::cellSize);
  t.Field("spacing", &GridLayoutGroup::spacing);
  t.Field("startCorner", &GridLayoutGroup::startCorner);
  t.Field("startAxis", &GridLayoutGroup::startAxis);
  t.Field("childAlignment", &GridLayoutGroup::childAlignment);
  t.Field("constraint", &GridLayoutGroup::constraint);
  t.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {

std::vector<GameObject*> ShownChildren(const GameObject& g) {
  std::vector<GameObject*> out;
  for (auto& c : g.children())
    if (c->activeSelf() && !c->IsDestroyPending() && !c->IsDestroyed()) out.push_back(c.get());
  return out;
}

// Rounds up: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
  return b > 0 ? (a + b - 1) / b : a;
}

}  // namespace

glm::ivec2 GridLayoutGroup::CellCounts(int n) const {
  const glm::vec2 size = transform().rectSize();
  const int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) return {count, CeilDiv(n, count)};
  if (constraint == Constraint::FixedRowCount) return {CeilDiv(n, count), count};
  auto fit = [](float avail, float cell, float space) {
    // n cells have only n - 1 gaps, so one spacing is added to the room: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing an exact fit,
    // and at least one cell is returned.
    return cell + space <= 0
               ? 1
               : std::max(1, static_cast<int>(std::floor((avail + space + 0.001f) / (cell + space))));
  };
  return {fit(size.x - float(padding.horizontal()), cellSize.x, spacing.x),
          fit(size.y - float(padding.vertical()), cellSize.y, spacing.y)};
}

glm::vec2 GridLayoutGroup::preferredSize() const {
  const int n = static_cast<int>(ShownChildren(gameObject()).size());
  glm::ivec2 cells = CellCounts(n);
  if (constraint == Constraint::Flexible) {
    // Rows (or columns) as needed for the cells that fit across.
    if (startAxis == Axis::Horizontal)
      cells.y = std::max(1, CeilDiv(n, cells.x));
    else
      cells.x = std::max(1, CeilDiv(n, cells.y));
  }
  // With no children a fixed constraint yields 0 rows or columns; an empty grid still asks for one
  // cell.
  cells = glm::max(cells, glm::ivec2(1));
  return {float(padding.horizontal()) + float(cells.x) * cellSize.x + float(cells.x - 1) * spacing.x,
          float(padding.vertical()) + float(cells.y) * cellSize.y + float(cells.y - 1) * spacing.y};
}

void GridLayoutGroup::ApplyLayout() {
  const std::vector<GameObject*> kids = ShownChildren(gameObject());
  const int n = static_cast<int>(kids.size());
  // The clamps below need an upper bound of at least 1.
  if (n == 0) return;
  const glm::ivec2 cells = CellCounts(n);
  // The remainder by 2 picks the horizontal side and the quotient the vertical one; 1 mirrors that
  // axis below.
  const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cells.x;
    // Counts only occupied columns, so 2 children in a grid of 3 columns are aligned as a block 2
    // wide.
    actualX = std::clamp(cells.x, 1, n);
    actualY = std::clamp(cells.y, 1, CeilDiv(n, perMain));
  } else {
    perMain = cells.y;
    actualY = std::clamp(cells.y, 1, n);
    actualX = std::clamp(cells.x, 1, CeilDiv(n, perMain));
  }
  const glm::vec2 required(float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                           float(actualY) * cellSize.y + float(actualY - 1) * spacing.y);
  const glm::vec2 size = transform().rectSize();
  // Value 5 gives 5 % 3 = 2, so 1.0 (right), and 5 / 3 = 1, so 0.5 (middle).
  const float alignX = float(static_cast<int>(childAlignment) % 3) * 0.5f;
  const float alignY = float(static_cast<int>(childAlignment) / 3) * 0.5f;  // from the top
  // Offsets of the first cell from the left and top edges.
  const glm::vec2 start(float(padding.left) + (size.x - float(padding.horizontal()) - required.x) * alignX,
                        float(padding.top) + (size.y - float(padding.vertical()) - required.y) * alignY);
  for (int i = 0; i < n; ++i) {
    // With 3 per row, child 5 lands in column 2, row 1; mirrored horizontally over 3 columns it
    // moves to column 0.
    int px = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
    int py = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    Transform& t = kids[size_t(i)]->transform();
    t.MakeRect();
    // Anchored to the parent's top left corner. The child's own anchors and size are overwritten,
    // but its pivot is kept.
    t.SetAnchors({0, 1}, {0, 1});
    t.SetSizeDelta(cellSize);
    const glm::vec2 pivot = t.pivot();
    const float left = start.x + (cellSize.x + spacing.x) * float(px);
    const float top = start.y + (cellSize.y + spacing.y) * float(py);
    // The position is that of the pivot, and y points up, hence the minus signs: left 110, top 0,
    // a 100x100 cell and a centre pivot give (160, -50).
    t.SetAnchoredPosition({left + cellSize.x * pivot.x, -top - cellSize.y * (1.0f - pivot.y)});
  }
}

}  // namespace eng
