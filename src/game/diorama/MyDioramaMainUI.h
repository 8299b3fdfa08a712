#pragma once

#include <vector>

#include "game/diorama/MyDioramaLinks.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {

class Button;
class Label;
class MyDioramaTutor;
class MyDioramaUI;
class PopupOpener;
class UiGroup;

/// Shows the player's main diorama, and leads to the editor.
class MyDioramaMainUI : public UIPanel {
 public:
  /// Adds the hidden panel, and the editor's tutorial beside it, to a safe area that is still off stage.
  /// `bars` are the groups of the main screen's bars, which a screenshot leaves out.
  static MyDioramaMainUI& Build(Node& parent, MyDioramaUI& editor, MyDioramaLinks links,
                                std::vector<Ref<UiGroup>> bars);

  void Close() override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;

 private:
  void Load(int slotIndex);
  void ShowTitle(int slotIndex);
  void OpenSlotPopup();
  void OpenMyDiorama(int index);

  MyDioramaLinks links;
  Ref<PopupOpener> slotPopupOpener;
  Ref<Label> titleText;
  Ref<Button> editButton;
  Ref<Button> saveSlotButton;
  Ref<MyDioramaTutor> tutor;
  std::vector<Ref<UiGroup>> bars;
  /// The tutorial goes on into the editor, and into no other panel.
  bool isOpeningEditor = false;
};

}  // namespace kestrapine
