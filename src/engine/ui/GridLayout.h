#pragma once

#include "engine/ui/Layout.h"

namespace kestrapine {

/// Equal cells, filled row by row, or column by column when `rows` is set.
class GridLayout final : public ChildLayout {
 public:
  GridLayout(Vec2 cellSize, Vec2 spacing) : cellSize(cellSize), spacing(spacing) {}

  /// A width of 0 shares the grid's width among `columns`.
  Vec2 cellSize;
  Vec2 spacing;
  /// With both 0, as many columns as fit.
  int columns = 0;
  /// With a cell width of 0: in a grid wide enough, more than `columns`, so that no cell is wider.
  float maxCellWidth = 0;
  int rows = 0;

  void Arrange(Axis axis, UiRect& rect) override;
  float ContentSize(Axis axis) override;

 private:
  float InnerWidth() const;
  int ColumnCount() const;
  IVec2 CellCounts(int itemCount) const;
  float CellSize(Axis axis) const;
  float Span(Axis axis, int cellCount) const;
};

}  // namespace kestrapine
