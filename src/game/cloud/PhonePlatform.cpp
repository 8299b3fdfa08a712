/*
 * Signs the player in to the game service and passes the outcome to the callback, with a cause on
 * failure and an empty one on success.
 */
#include "game/cloud/PhonePlatform.h"

#include "engine/core/Log.h"
#include "platform/gameservice/GameService.h"

namespace kestrapine {

void PhonePlatform::Authenticate(OnAuthenticated callback) {
  platform::GameService::SignIn().Then(this, [this, callback](const Result<platform::User>& player) {
    if (!player) {
      LogFailedSignIn(player.Error().message);
      return callback(false, Cause::Of(player.Error(), Cause::Asked::Other));
    }
    Log::Info("Login successful!");
    callback(true, {});
  });
}

}  // namespace kestrapine
