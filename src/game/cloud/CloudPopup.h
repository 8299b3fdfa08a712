#pragma once

#include "game/ui/ConfirmPopup.h"

namespace kestrapine {

class SaveDataInfoUI;

/// Shows the local save and the cloud's copy, and asks before one replaces the other.
class CloudPopup : public ConfirmPopup {
 public:
  /// To the cloud, rather than from it.
  bool save = false;

  static void Build(Node& node);

  void Confirm(const std::string& title, const std::string& message, const std::string& confirmCaption,
               const std::string& cancelCaption, Callback<> confirmed) override;

 protected:
  void OnCreated() override;
  void OnClickConfirmButton() override;

 private:
  Ref<Node> arrowUp;
  Ref<Node> arrowDown;
  Ref<SaveDataInfoUI> cloudSaveInfoUI;
  Ref<SaveDataInfoUI> localSaveInfoUI;
};

}  // namespace kestrapine
