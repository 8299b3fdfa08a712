#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "game/ui/Popup.h"

namespace kestrapine {

namespace platform {
struct SavedGameSlot;
}

/// Lists the player's saved games in the game service, for loading one.
class SavedGameChooser : public Popup {
 public:
  /// How a slot's stored description begins; the time of saving follows.
  static constexpr const char* DescriptionStart = "Saved Game at ";
  using OnChosen = Callback<const Result<std::string>&>;

  /// The failure's code when the player closed the chooser.
  static constexpr int Cancelled = -1;
  static constexpr std::size_t MaxSlots = 4;

  /// Answers once the chooser has gone, with the name of a slot or why there is none.
  static void Open(OnChosen onChosen);

 private:
  static void Build(Node& node);
  void ShowSlots(const Result<std::vector<platform::SavedGameSlot>>& slots);
  void AddSlot(const platform::SavedGameSlot& slot);
  void CloseWith(Result<std::string> result);

  Ref<Node> slotList;
  Ref<Node> loadingSpinner;
  Result<std::string> choice = Failure{"cancelled", Cancelled};
};

}  // namespace kestrapine
