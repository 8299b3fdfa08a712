#pragma once

#include <memory>

#include "game/ui/DioramaPoster.h"
#include "game/ui/Popup.h"

namespace kestrapine {

namespace platform {
class AdvertShowing;
}

/// A rewarded advert: a diorama of the catalogue, shown until the reward is earned or the player closes it.
class AdvertCard : public Popup {
 public:
  /// False in a scene that cannot show popups.
  static bool Present(std::shared_ptr<platform::AdvertShowing> showing);

 protected:
  void OnShow() override;

 private:
  static AdvertCard& Build(Node& node);
  Routine CountDown();

  /// Going with the card, it tells the advert service that the advert was closed.
  std::shared_ptr<platform::AdvertShowing> showing;
  DioramaPoster poster;
  Ref<Image> timeBar;
  Ref<Label> countdownText;
};

}  // namespace kestrapine
