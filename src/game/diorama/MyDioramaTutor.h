#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/Guides.h"

namespace kestrapine {

class MessagePopup;
class MyDioramaUI;

/// Walks the player into the editor, and has them place a box and lift it. Its node is always active.
class MyDioramaTutor : public Component {
 public:
  Ref<Node> editButton;
  /// The slot's title, which the first messages leave in view.
  Ref<Node> title;
  Ref<MyDioramaUI> myDioramaUI;
  float MessageDuration = 1.5f;

  /// From the first step, on a fresh first slot, unless the player has been through it.
  void StartTutorialIf();
  /// Leaves no toast, pointer or restriction behind.
  void StopTutorial();

 private:
  void BeginStep();
  void AskToEdit();
  void AskForBox();
  void AskToLift();
  void Complete();

  void ShowMessage(const std::string& msgKey, bool autoClose);
  Routine ShowMessages(std::string firstKey, std::string secondKey);
  void CloseOpenedMessagePopups();
  void Highlight(Node& target, const Guides::Aim& aim = {});
  void StopHighlight();

  std::vector<Ref<MessagePopup>> messagePopups;
  /// What the step's messages talk about, and so keep clear of.
  std::vector<Ref<Node>> subjects;
  Ref<Node> highLighter;
};

}  // namespace kestrapine
