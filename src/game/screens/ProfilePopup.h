#pragma once

#include "game/screens/ProfileIconListItem.h"
#include "game/ui/Popup.h"

namespace kestrapine {

class TextInput;

/// The player's public name and icon, and the sign-in to the game service.
class ProfilePopup : public Popup {
 public:
  static void Build(Node& node);

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  void BuildAccountCard(Node& card);
  /// Signs out a player who is signed in.
  void SignIn();
  void OnUserNameChanged(const std::string& value);
  void OnClickProfileIcon(ProfileIconListItem& cell);
  void UpdateSignInStatus();
  void UpdateUserName();

  Ref<Node> nickNameGroup;
  Ref<TextInput> nickNameInputField;
  Ref<Button> signInButton;
  Ref<Label> signInButtonText;
  /// Stands in for the nickname while the player is signed out.
  Ref<Node> signInHint;
  Ref<ProfileIconList> list;
};

}  // namespace kestrapine
