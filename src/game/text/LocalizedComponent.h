#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

/// The base of a component that shows texts: it is refreshed when it is enabled and, while it stays so,
/// whenever the language changes.
class LocalizedComponent : public Component {
 protected:
  virtual void Refresh() = 0;

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace kestrapine
