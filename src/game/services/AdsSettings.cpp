/*
 * Fills the advert, consent and attribution settings from a JSON record in which each key has the
 * name of its field.
 */
#include "game/services/AdsSettings.h"

#include "game/base/RecordFields.h"

namespace kestrapine {

void AdsSettings::Read(const nlohmann::ordered_json& json) {
  const RecordFields read(json);
  read("adsAppIdAndroid", adsAppIdAndroid);
  read("rewardAdUnitIdAndroid", rewardAdUnitIdAndroid);
  read("consentAdUnitIdAndroid", consentAdUnitIdAndroid);
  read("attributionDevKey", attributionDevKey);
}

}  // namespace kestrapine
