/*
 * Gives the `assets` folder that stands beside the program's own folder.
 */
#pragma once

#include "engine/device/Device.h"

namespace kestrapine {

inline std::filesystem::path BakedAssetsFolder() {
  return Device::ProgramFolder().parent_path() / "assets";
}

}  // namespace kestrapine
