#pragma once

#include "game/ui/DialogPopup.h"

namespace kestrapine {

class ScrollView;
class UiRect;

/// `PopupManager::ShowNoticePopup` makes one only once the notice has arrived.
class NoticePopup : public DialogPopup {
 public:
  static void Build(Node& node);

  void ShowNotice(const std::string& text);
  void Close() override;

 protected:
  void OnCreated() override;

 private:
  void DoNotShowToday();

  Ref<Button> showTodayButton;
  Ref<UiRect> windowRect;
  /// As high as the message, until that is so long that it has to scroll.
  Ref<ScrollView> messageView;
};

}  // namespace kestrapine
