#pragma once

#include "game/ui/ConfirmPopup.h"

namespace kestrapine {

class PriceButton;
struct PriceData;

/// Offers room for another diorama.
class UnlockMyDioramaSlotPopup : public ConfirmPopup {
 public:
  /// The popup's template.
  static void Build(Node& node);

  void Show(const PriceData& price, Callback<> confirmed);

 private:
  Ref<PriceButton> priceButton;
};

}  // namespace kestrapine
