#include "drive/Command.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"

namespace kestrapine::drive {
namespace {

const Command prefs("prefs", [](Call& call) {
  Json& values = call.answer["values"] = Json::object();
  for (const auto& setting : Prefs::All()) {
    std::visit([&](const auto& value) { values[setting.first] = value; }, setting.second);
  }
});

const Command device("device", [](Call& call) {
  call.answer["openedUrls"] = Device::Requested().openedUrls;
  call.answer["vibrations"] = Device::Requested().vibrations;
});

const Command sounds("sounds", [](Call& call) { call.answer["started"] = Audio::TakeStarted(); });

}  // namespace
}  // namespace kestrapine::drive
