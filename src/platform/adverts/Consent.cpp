/*
 * Picks the consent state from `debugState` and logs its number.
 */
#include "platform/adverts/Consent.h"

#include "engine/core/Log.h"

namespace kestrapine::platform {

void Consent::Start(const std::string& unitId, int debugState) {
  // Only 1 matches; 0, 2 and any other number end as `NonPersonalised`, so `Unknown` never
  // outlasts `Start`.
  const bool isForced = debugState == static_cast<int>(State::Personalised);
  state = isForced ? State::Personalised : State::NonPersonalised;
  Log::Info("Advert consent for {}: {}", unitId, static_cast<int>(state));
}

}  // namespace kestrapine::platform
