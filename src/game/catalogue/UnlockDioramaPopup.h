#pragma once

#include <vector>

#include "game/ui/ConfirmPopup.h"

namespace kestrapine {

class Icon;
class Image;
class PriceButton;
struct DioramaInfo;

/// Offers a diorama for its price in gems. It stays open when the player has too few.
class UnlockDioramaPopup : public ConfirmPopup {
 public:
  Ref<Image> iconBackground;
  Ref<Image> itemIcon;
  Ref<PriceButton> priceButton;
  std::vector<Ref<Icon>> difficultyIcons;

  static void Build(Node& node);

  /// `offer` is a row of the table. `onUnlocked` runs once it is paid for.
  void Show(const DioramaInfo& offer, Callback<> onUnlocked);

 protected:
  void OnClickConfirmButton() override;

 private:
  const DioramaInfo* info = nullptr;
};

}  // namespace kestrapine
