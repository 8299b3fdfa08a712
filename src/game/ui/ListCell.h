#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace kestrapine {

class Button;

/// The part of `ListItemRenderer` that does not depend on the record.
class ListCell : public Component {
 public:
  /// Reports the cell's click. When the template leaves it empty, it is the button on the cell's node.
  Ref<Button> button;
  /// Set by the list.
  Callback<> onClick;

  /// Redraws the cell from its record.
  virtual void UpdateUI() {}
  virtual void OnClickButton() { onClick(); }

  void Show(bool visible);
  /// Makes the cell idle.
  void Despawn();

 protected:
  /// An override calls it. A new cell gets its first record before this hook runs.
  void OnCreated() override;

  virtual void OnInit() {}
  virtual void OnShow() {}
  /// Also runs on a cell that is idle already, or has never been active.
  virtual void OnDespawn() {}

 private:
  virtual void ClearData() = 0;
};

}  // namespace kestrapine
