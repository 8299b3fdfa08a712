#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

class Button;
class Icon;
class Label;
struct PriceData;

/// The price on a button.
class PriceButton : public Component {
 public:
  Ref<Icon> icon;
  Ref<Label> priceText;

  /// Makes the caption of a themed button, such as a dialog's confirm button, a price.
  static PriceButton& AddTo(Button& button);

  /// A price of 0 shows the word for free, without the currency.
  void UpdatePrice(const PriceData& price);
};

}  // namespace kestrapine
