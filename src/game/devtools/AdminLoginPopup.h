#pragma once

#include "game/online/DBManager.h"
#include "game/ui/ConfirmPopup.h"

namespace kestrapine {

class TextInput;

/// The editor host's sign-in, by e-mail and password. An unknown address gets a new account. The password
/// is never kept: a later run signs in silently with the session that the back end restored.
class AdminLoginPopup : public ConfirmPopup {
 public:
  bool useSilenceLogin = true;

  static void Build(Node& node);

  /// Answers exactly once; with (false, "cancelled") when the dialog is closed in any other way than signing
  /// in.
  void Show(OnSignIn answer);

 protected:
  void OnCreated() override;

 private:
  void SignIn();

  Ref<TextInput> adminEmail;
  Ref<TextInput> adminPassword;
  /// Empty once it has been answered or handed on.
  OnSignIn onSignIn;
};

}  // namespace kestrapine
