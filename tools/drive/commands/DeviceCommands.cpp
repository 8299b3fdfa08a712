/*
 * Lets a script read what the game has stored and what it has asked of the device: settings,
 * opened URLs, notifications, vibrations, reminders and sounds. Each handler copies the engine's
 * or platform's records into the call's answer.
 */
#include "drive/Command.h"
#include "engine/audio/Audio.h"
#include "engine/core/DateTime.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "platform/notifications/LocalNotifications.h"

namespace kestrapine::drive {
namespace {

const Command prefs("prefs", [](Call& call) {
  // Starting from an empty object gives {} and not null when nothing is stored.
  Json& values = call.answer["values"] = Json::object();
  for (const auto& setting : Prefs::All()) {
    // Visiting the variant passes each value on in its own type, so a number is not turned into
    // text.
    std::visit([&](const auto& value) { values[setting.first] = value; }, setting.second);
  }
});

const Command device("device", [](Call& call) {
  call.answer["openedUrls"] = Device::Requested().openedUrls;
  call.answer["notifications"] = Device::Requested().notifications;
  call.answer["vibrations"] = Device::Requested().vibrations;
});

const Command reminders("reminders", [](Call& call) {
  Json& scheduled = call.answer["scheduled"] = Json::array();
  for (const auto& [due, notification] : platform::LocalNotifications::Scheduled()) {
    scheduled.push_back({{"due", DateTime::Local(due).ToInvariantText()},
                         {"title", notification.title},
                         {"text", notification.text}});
  }
});

const Command sounds("sounds", [](Call& call) { call.answer["started"] = Audio::TakeStarted(); });

}  // namespace
}  // namespace kestrapine::drive
