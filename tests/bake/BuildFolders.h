#pragma once

#include "engine/device/Device.h"

namespace kestrapine::bake {

inline std::filesystem::path BakedFolder() {
  return Device::ProgramFolder().parent_path() / "assets";
}

/// Every preset builds directly under it.
inline std::filesystem::path RepositoryFolder() {
  return Device::ProgramFolder().parent_path().parent_path();
}

}  // namespace kestrapine::bake
