/*
 * Signs a developer in by e-mail and password, or silently when an earlier session still holds.
 * Confirming copies the fields and the waiting answer into an Attempt, which tries to sign in,
 * creates the account if that fails, and then signs in once more. The popup's onSignIn is handed
 * on or emptied before it is used, so closing and confirming do not both answer.
 */
#include "game/devtools/AdminLoginPopup.h"

#include <utility>

#include "engine/device/Prefs.h"
#include "engine/ui/TextInput.h"
#include "game/cloud/PlatformBase.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"
#include "server/Limits.h"

namespace kestrapine {
namespace {

constexpr const char* AdminIDKey = "adminID";

/// Holds what was typed, since the dialog is gone before the back end answers.
struct Attempt {
  std::string email;
  std::string password;
  OnSignIn onSignIn;

  using Step = void (Attempt::*)(bool, const Cause&) const;

  // Captures a copy of the attempt, because the one in AdminLoginPopup::SignIn is a local that
  // ends before the answer arrives. The callback names DBManager, not the popup, for the same
  // reason.
  OnSignIn Then(Step step) const {
    return {DBManager::Instance().Get(),
            [attempt = *this, step](bool success, const Cause& cause) { (attempt.*step)(success, cause); }};
  }

  void SignIn(Step next) const {
    DBManager::Instance()->SignInWithEmailAndPassword(email, password, Then(next));
  }

  // Any failed sign-in leads to an attempt to create the account, and the first cause is kept in
  // case that fails too.
  void CreateUnlessSignedIn(bool signedIn, const Cause& cause) const {
    if (signedIn) return Finish(true, cause);
    const auto signInIfCreated = [attempt = *this, signInCause = cause](bool created, const Cause& why) {
      // A taken address means that its password was not this one.
      if (!created) return attempt.Finish(false, why == Cause::Kind::Conflict ? signInCause : why);
      // Goes straight to Finish, not back to this step, so a second failure ends the attempt and
      // cannot loop.
      attempt.SignIn(&Attempt::Finish);
    };
    DBManager::Instance()->CreateUserWithEmailAndPassword(email, password,
                                                          {DBManager::Instance().Get(), signInIfCreated});
  }

  void Finish(bool success, const Cause& cause) const {
    // An address is remembered just after a success. It fills the field next time and is one of
    // the conditions for the silent sign-in.
    if (success) Prefs::SetString(AdminIDKey, email);
    onSignIn(success, cause);
  }
};

TextInput& AddField(Node& body, std::string name, std::string placeholder, int maxCharacters) {
  TextInput& field = Widgets::AddTextField(body, std::move(name), Place::Height(Theme::TouchTarget));
  field.placeholder->SetText(std::move(placeholder));
  field.maxCharacters = maxCharacters;
  return field;
}

}  // namespace

AdminLoginPopup& PopupManager::ShowAdminLogin(Callback<bool, const Cause&> onSignIn, Callback<> onClose) {
  auto& popup = CreatePopup<AdminLoginPopup>(AdminLoginPopup::Build, std::move(onClose));
  popup.Show(std::move(onSignIn));
  return popup;
}

void AdminLoginPopup::Build(Node& node) {
  node.name = "AdminLoginPopup";
  auto& popup = node.Add<AdminLoginPopup>();
  Node& body = DialogFrame::BuildConfirm(popup);
  popup.SetTitle("Developer sign-in");
  popup.SetConfirmButtonText("Sign in");
  popup.adminEmail = AddField(body, "adminEmail", "E-mail", server::limits::EmailLength);
  popup.adminPassword =
      AddField(body, "adminPassword",
               fmt::format("Password ({} or more characters)", server::limits::MinPasswordLength),
               server::limits::PasswordLength);
  popup.adminPassword->isPassword = true;
}

void AdminLoginPopup::Show(OnSignIn answer) {
  DBManager::Instance()->Initialize();
  const std::string adminID = Prefs::GetString(AdminIDKey);
  const bool signedIn = Prefs::GetString(PlatformBase::SignedInKey) == "t" && DBManager::IsAuthenticated();
  // Silent sign-in needs the switch, the stored "t", a live session and a remembered address; if
  // one is lacking, the dialog is shown.
  if (useSilenceLogin && signedIn && !adminID.empty()) {
    Hide();
    // Answers through the parameter, as onSignIn has not been set on this path.
    return answer(true, {});
  }
  onSignIn = std::move(answer);
  adminEmail->SetText(adminID);
  ConfirmPopup::Show();
}

void AdminLoginPopup::OnCreated() {
  ConfirmPopup::OnCreated();
  onConfirm.Connect(this, &AdminLoginPopup::SignIn);
  // The exchange empties the member before the call, so this answer cannot be sent a second time.
  onClose.Connect(this, [this] { std::exchange(onSignIn, nullptr)(false, Cause::Kind::Cancelled); });
}

void AdminLoginPopup::SignIn() {
  // A second press would start another attempt with the answer already moved out.
  confirmButton->SetInteractable(false);
  // Taking the answer out of the popup keeps a later close from reporting "cancelled" while the
  // attempt is under way.
  const Attempt attempt{adminEmail->Text(), adminPassword->Text(), std::exchange(onSignIn, nullptr)};
  attempt.SignIn(&Attempt::CreateUnlessSignedIn);
}

}  // namespace kestrapine
