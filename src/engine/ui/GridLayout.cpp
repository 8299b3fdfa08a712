/*
 * Places children in equal cells, one axis at a time. `CellCounts` settles the number of columns
 * and rows, `CellSize` the size of a cell, and `Span` the length they take together. Without
 * `rows`, the column count can depend on the node's width, so that must be settled before heights
 * are asked for.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

/// Keeps rounding from pushing the last column into the next row.
constexpr float FitTolerance = 0.01f;

// 7 items in rows of 3 give 9 / 3 = 3 rows, and no items give 0.
int DivideRoundingUp(int count, int divisor) {
  return (count + divisor - 1) / divisor;
}

}  // namespace

void GridLayout::Arrange(Axis axis, UiRect& rect) {
  const std::vector<UiRect*> items = Items();
  const IVec2 counts = CellCounts(items.size());
  const float spare = rect.Size()[axis] - padding.Total()[axis] - Span(axis, counts[axis]);
  // Cells that do not fit start at the padding and run over the far edge, whatever the alignment.
  const float start = StartOf(axis, std::max(spare, 0.0f));
  const float size = CellSize(axis);
  for (int index = 0; UiRect * item : items) {
    // With 2 rows, index 5 lands in column 2, row 1.
    const IVec2 cell =
        rows > 0 ? IVec2(index / rows, index % rows) : IVec2(index % counts.x, index / counts.x);
    item->TakeSlot(axis, start + cell[axis] * (size + spacing[axis]), size);
    ++index;
  }
}

float GridLayout::ContentSize(Axis axis) {
  return Span(axis, CellCounts(Items().size())[axis]) + padding.Total()[axis];
}

float GridLayout::InnerWidth() const {
  return UiRect::Of(*this).Size().x - padding.Total().x;
}

IVec2 GridLayout::CellCounts(int itemCount) const {
  if (rows > 0) return {DivideRoundingUp(itemCount, rows), rows};
  // At least 1, so that cells without a width or spacing do not lead to a division by 0.
  const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
  const int count =
      columns > 0 ? ColumnCount() : std::max<int>((InnerWidth() + spacing.x + FitTolerance) / pitch, 1);
  return {count, DivideRoundingUp(itemCount, count)};
}

// For 2 columns, a width of 900, spacing of 20 and cells of at most 200, 920 / 220 = 4.18 rounds
// up to 5 columns, each 164 wide.
int GridLayout::ColumnCount() const {
  if (cellSize.x > 0 || maxCellWidth <= 0) return columns;
  const float fitting = (InnerWidth() + spacing.x) / (maxCellWidth + spacing.x);
  return std::max(columns, static_cast<int>(std::ceil(fitting - FitTolerance)));
}

float GridLayout::CellSize(Axis axis) const {
  if (axis == Vertical || cellSize.x > 0 || columns <= 0) return cellSize[axis];
  return (InnerWidth() + spacing.x) / ColumnCount() - spacing.x;
}

// The last cell has no spacing after it: 3 cells of 100 with spacing of 10 span 320.
float GridLayout::Span(Axis axis, int cellCount) const {
  return cellCount > 0 ? cellCount * (CellSize(axis) + spacing[axis]) - spacing[axis] : 0;
}

}  // namespace kestrapine
