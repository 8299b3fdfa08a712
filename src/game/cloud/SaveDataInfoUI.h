/*
 * Gives other code a ready-made summary card: Build creates it in a column, then SetTitle and
 * UpdateUI fill it, again whenever the save changes.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrapine {

class Label;
struct SaveData;

/// A card that sums up one copy of the save.
class SaveDataInfoUI : public Component {
 public:
  static SaveDataInfoUI& Build(Node& column, std::string name, std::string glyph);

  void SetTitle(const std::string& title);
  void UpdateUI(const std::optional<SaveData>& saveData);

 private:
  void SetNoData();

  Ref<Label> saveDataTitle;
  Ref<Label> saveDateText;
  Ref<Label> saveGemText;
  Ref<Label> saveUnlockDioramaText;
  Ref<Label> noDataText;
  // Holds the date and the figures, and is hidden when there is no save.
  Ref<Node> dataObject;
};

}  // namespace kestrapine
