/*
 * Signs the player in and runs the routines that the database operations are made of. Sign-in uses
 * a present session, else the development host's hook, else the game service, whose auth code ends
 * in the same credential step as an e-mail address and password. A database operation goes to
 * `Run` as a routine: `Checked` throws `Failed` inside it, and `Guard` catches that, logs it and
 * answers through `onFailure`. `WriteUserName` records which name was stored for whom, and
 * `KeepNameOnServer` relies on that record to skip a needless write.
 */
#include "game/online/DBManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "game/data/GameData.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "platform/backend/Auth.h"
#include "platform/backend/Database.h"
#include "platform/gameservice/GameService.h"
#include "server/Names.h"

namespace kestrapine {
namespace {

using platform::Auth;
using platform::Credential;
using platform::Database;
using platform::GameService;
using platform::User;

bool IsEditor() {
  return Application::Settings().host == HostKind::Editor;
}

void NoteSignedIn(const User& user) {
  Log::Info("User signed in successfully: {} ({})", user.displayName, user.id);
  PlayData::SetUserID(user.id);
}

}  // namespace

void DBManager::Initialize(const Callback<>& onComplete) {
  if (!initialized) {
    Log::Info("DBManager.Initialize ...");
    // Connected before the session is restored, so that a change of state raised by the restore
    // already finds its handler.
    Auth::stateChanged.Connect(this, &DBManager::AuthStateChanged);
    Auth::RestoreSession();
    initialized = true;
  }
  onComplete();
}

void DBManager::AuthStateChanged() {
  Log::Info("DBManager.OnAuthStateChanged.");
  if (Auth::CurrentUser()) NoteSignedIn(*Auth::CurrentUser());
}

bool DBManager::IsAuthenticated() {
  return Auth::CurrentUser().has_value();
}

std::string DBManager::UserID() {
  if (Application::IsDebug() && GameData::Instance().useTestUser) return GameData::Instance().testUserID;
  return IsAuthenticated() ? Auth::CurrentUser()->id : PlayData::UID();
}

std::string DBManager::Lang() {
  return Locale::Code();
}

void DBManager::SignIn(OnSignIn onResult) {
  Log::Info("DBManager.SignIn() IsAuthenticated? {}", IsAuthenticated() ? "True" : "False");
  if (IsAuthenticated()) return onResult(true, {});
  // A development host with no hook set falls through to the game service.
  if (IsEditor() && editorSignIn) return editorSignIn(onResult);
  Start(SignInThroughGameService(onResult));
}

Routine DBManager::SignInThroughGameService(OnSignIn onResult) {
  const Result<User> player = co_await GameService::SignIn();
  if (!player) {
    Log::Warning("The game service cannot sign the player in: {}", player.Error().message);
    co_return onResult(false, Cause::Of(player.Error(), Cause::Asked::Other));
  }

  const Result<std::string> code = co_await GameService::RequestServerAuthCode();
  // A request that succeeds with an empty code is a failure too; having no error of its own to
  // classify, it is reported as `Server`.
  if (!code || code->empty()) {
    Log::Error("authCode is null{}", code ? "" : ": " + code.Error().message);
    co_return onResult(false, code ? Cause::Kind::Server : Cause::Of(code.Error(), Cause::Asked::Other));
  }
  // Hands the callback on and ends: from here the credential routine gives the one answer.
  Start(SignInWithCredentialAsync(Credential::FromAuthCode(*code), Cause::Asked::Other, onResult));
}

Routine DBManager::SignInWithCredentialAsync(Credential credential, Cause::Asked asked, OnSignIn onComplete) {
  const Result<User> user = co_await Auth::SignIn(credential);
  if (!user) {
    Log::Error("SignInWithCredentialAsync encountered an error: {}", user.Error().message);
    co_return onComplete(false, Cause::Of(user.Error(), asked));
  }
  NoteSignedIn(*user);
  // Only a save without a name takes one from the account, so a name that the player chose
  // survives signing in. The upload runs on its own; if it fails, that is logged and the sign-in
  // still succeeds.
  if (PlayData::UserName().empty()) {
    PlayData::SetUserName(IsEditor() ? DeveloperName : user->displayName);
    UpdateUserName(PlayData::UserName());
  }
  onComplete(true, {});
}

void DBManager::SignInWithEmailAndPassword(const std::string& email, const std::string& password,
                                           OnSignIn onComplete) {
  Start(
      SignInWithCredentialAsync(Credential::FromEmail(email, password), Cause::Asked::Password, onComplete));
}

void DBManager::CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                               OnSignIn onComplete) {
  Auth::CreateUser(email, password).Then(this, [onComplete](const Result<User>& user) {
    if (!user) {
      Log::Error("CreateUserWithEmailAndPasswordAsync encountered an error: {}", user.Error().message);
      return onComplete(false, Cause::Of(user.Error(), Cause::Asked::Password));
    }
    Log::Info("User created successfully: {} ({})", user->displayName, user->id);
    onComplete(true, {});
  });
}

void DBManager::UpdateUserName(const std::string& userName) {
  Run("UpdateUserName", WriteUserName(userName), {});
}

// The owner is read once, before the wait, so that a change of user meanwhile cannot credit the
// name to someone else. The record is updated only after the write has succeeded; after a failure
// the old one stands, and the next `KeepNameOnServer` writes again.
Routine DBManager::WriteUserName(std::string userName) {
  const std::string owner = UserID();
  const Database::Changes changes = {{{"users", owner, "n"}, userName},
                                     {{"users", owner, "uid"}, PlayData::UID()}};
  Checked(co_await Database::Update(changes));
  nameOnServer = userName;
  nameOwner = owner;
}

Routine DBManager::KeepNameOnServer() {
  const std::string name = PlayData::UserName();
  // Name and owner must both match: when another player signs in under the same name, their
  // profile still has to be written. A player without a name passes with nothing written.
  if (name.empty() || (name == nameOnServer && nameOwner == UserID())) co_return;
  // A save from before names were checked may hold one that the server refuses: the player renames.
  if (!server::IsShowableName(name)) throw Failed{{"the player's name is refused", Cause::RefusedName}};
  co_await WriteUserName(name);
}

void DBManager::UpdateUserIcon(int index) {
  Run("UpdateUserIcon", AwaitWrite(Database::Set({"users", UserID(), "ui"}, index), {}), {});
}

void DBManager::Run(const char* name, Routine operation, OnFailure onFailure) {
  Start(Guard(name, std::move(operation), std::move(onFailure)));
}

// `name` is held as a bare pointer across the waits, so pass a string literal. Only `Failed` is
// caught here.
Routine DBManager::Guard(const char* name, Routine operation, OnFailure onFailure) {
  std::optional<Failure> failure;
  try {
    co_await operation;
  } catch (const Failed& failed) {
    Log::Error("DB.{}() failed: {}", name, failed.failure.message);
    // Copied out because C++ allows no `co_await` inside a handler, and the answer has to wait for
    // a frame.
    failure = failed.failure;
  }
  if (!failure) co_return;
  // An operation may fail before it waits for anything, inside the call: the caller sets up what the
  // answer undoes only once the call has returned.
  co_await NextFrame();
  onFailure(*failure);
}

// A failed write throws at `Checked`, so `onResult` runs only for a stored one and `Guard` reports
// the other case.
Routine DBManager::AwaitWrite(Task<> write, Callback<> onResult) {
  Checked(co_await write);
  onResult();
}

}  // namespace kestrapine
