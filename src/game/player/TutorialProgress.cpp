/*
 * Pairs the values of TutorialProgress with their names in a fixed table, which MembersOf gives
 * out as a span.
 */
#include "game/player/TutorialProgress.h"

namespace kestrapine {

std::span<const EnumMember<TutorialProgress>> MembersOf(TutorialProgress) {
  using enum TutorialProgress;
  // A span owns nothing, so the table must be static to outlast the call. A value added to the
  // enum needs a row here.
  static constexpr EnumMember<TutorialProgress> Members[] = {{NotStarted, "NotStarted"},
                                                             {CompleteFirstPuzzle, "CompleteFirstPuzzle"},
                                                             {SelectDiorama, "SelectDiorama"},
                                                             {MyDiorama, "MyDiorama"},
                                                             {Complete, "Complete"}};
  return Members;
}

}  // namespace kestrapine
