#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace kestrapine {

/// Stands on the button that starts the advert for a special piece.
class SpecialItemBuyButton : public Component {
 public:
  Ref<Label> priceText;

  void SetText(std::string text) { priceText->SetText(std::move(text)); }
};

}  // namespace kestrapine
