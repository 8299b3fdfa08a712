#pragma once

#include "game/ui/ConfirmPopup.h"

namespace kestrapine {

class ModelViewer;
class PriceButton;
struct DioramaItemData;

/// Asks how many of an item to buy.
class BuyItemPopup : public ConfirmPopup {
 public:
  /// The popup's template.
  static void Build(Node& node);

  /// Starts at `needCount`, or at 1 when that is 0.
  void Show(const DioramaItemData& data, int needCount, Callback<int> onConfirmWithCount);

 protected:
  void OnCreated() override;

 private:
  static constexpr int MaxCount = 9;

  void SetCount(int value);

  Ref<ModelViewer> modelViewer;
  Ref<Label> countText;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  Ref<PriceButton> priceButton;

  int unitPrice = 0;
  int count = 1;
};

}  // namespace kestrapine
