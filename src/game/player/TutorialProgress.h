#pragma once

#include <span>

#include "game/base/Enums.h"

namespace kestrapine {

enum class TutorialProgress {
  NotStarted = 0,
  CompleteFirstPuzzle = 1,
  SelectDiorama = 2,
  MyDiorama = 20,
  Complete = 100
};
std::span<const EnumMember<TutorialProgress>> MembersOf(TutorialProgress);

struct TutorialConstants {
  /// The item that the editor's tutorial grants and asks the player to place.
  static constexpr const char* BasicBox = "b0000_basic/box001";
};

}  // namespace kestrapine
