/*
 * Passes an activation that `Control` lets through on to listeners as a signal, without the
 * pointer event.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace kestrapine {

class Button : public Control {
 public:
  Signal<> onClick;

 protected:
  void OnActivated(const PointerEvent& /*event*/) override { onClick.Emit(); }
};

}  // namespace kestrapine
