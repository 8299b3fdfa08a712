#pragma once

#include <utility>

#include "game/ui/ListCell.h"

namespace kestrapine {

/// A list cell that shows one record. `TData` is a pointer to the record, or a small record itself.
template <class TData>
class ListItemRenderer : public ListCell {
 public:
  /// Null, or the default value, while the cell is idle.
  TData Data{};

  virtual void Init(TData data) {
    Data = std::move(data);
    OnInit();
  }

 private:
  void ClearData() final { Data = TData{}; }
};

}  // namespace kestrapine
