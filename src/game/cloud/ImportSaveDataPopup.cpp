/*
 * Takes a code from the player, fetches the enciphered save kept under it, and installs that save
 * in place of the current one. Import checks the connection and the form of the code before it
 * asks DBManager; an answer goes on to Install, and a failed request to ShowRefusal. A refusal
 * keeps the popup open with the reason in its message, while a successful install closes it.
 */
#include "game/cloud/ImportSaveDataPopup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/ui/TextInput.h"
#include "game/cloud/PlatformBase.h"
#include "game/data/GameData.h"
#include "game/online/DBManager.h"
#include "game/player/Cipher.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"
#include "server/Limits.h"

namespace kestrapine {
namespace {

constexpr char IssuedCodeChar = '_';

std::string Lowered(std::string text) {
  // The letter is taken as unsigned char because std::tolower is undefined for negative values,
  // which a plain char may hold.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

/// A bug report's own code works only in a debug build; a player needs one that support has issued.
bool IsLookedUp(const std::string& code) {
  // Capital letters fail this test, so the text must be lowered first: "_AB12" is accepted as
  // "_ab12", while "_ab-12" is malformed in any case.
  return code.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == code.npos &&
         (code.starts_with(IssuedCodeChar) ||
          (Application::IsDebug() && code.starts_with(DBManager::VersionIdChar)));
}

}  // namespace

void ImportSaveDataPopup::Build(Node& node) {
  node.name = "ImportSaveDataPopup";
  auto& popup = node.Add<ImportSaveDataPopup>();
  Node& body = DialogFrame::BuildConfirm(popup);
  popup.SetTitle(Locale::Get("ui.popup.dataimport.title"));
  popup.SetMessage(Locale::Get("ui.popup.dataimport.msg"));
  popup.SetConfirmButtonText(Locale::Get("ui.settings.import"));
  popup.codeInput =
      Widgets::AddTextField(body, "codeInput", Place::Height(Theme::TouchTarget), "ui.popup.dataimport.code");
  popup.codeInput->maxCharacters = server::limits::KeyLength;
}

void ImportSaveDataPopup::Close() {
  // Set before the base class starts closing, so an answer that arrives meanwhile is dropped by
  // Install.
  isClosing = true;
  ConfirmPopup::Close();
}

void ImportSaveDataPopup::Import() {
  if (PopupManager::Instance()->ShowRequiredConnectionIf()) return;
  const std::string code = Lowered(codeInput->Text());
  if (code.empty()) return Refuse("empty");
  if (!IsLookedUp(code)) return Refuse("malformed");

  // Stays off while the request is out, so a second click cannot send another. ShowRefusal turns
  // it on again.
  confirmButton->SetInteractable(false);
  // Takes back the coral that an earlier refusal may have left.
  messageText->color = Theme::Ink;
  SetMessage(Locale::Get("ui.popup.dataimport.loading.msg"));
  DBManager::Instance()->ImportSaveData(code, {this, &ImportSaveDataPopup::Install},
                                        {this, [this](const Failure& failure) {
                                           ShowRefusal(Cause::Of(failure, Cause::Asked::Other).Text());
                                         }});
}

void ImportSaveDataPopup::Install(const std::optional<std::string>& enciphered) {
  if (isClosing) return;
  // An answer without a value means that no save was found under the code, whereas a failed
  // request takes the other callback.
  if (!enciphered) return Refuse("unknown");
  const Result<std::string> text = Cipher::Decrypt(*enciphered, GameData::Instance().secretKey);
  // InstallSave runs only on text that was deciphered. It shows its own alert on success, so
  // nothing more is said here.
  if (!text || !PlatformBase::InstallSave(*text)) return Refuse("unreadable");
  Close();
}

void ImportSaveDataPopup::Refuse(const std::string& reason) {
  // The reason is part of the text's key: "empty" gives "ui.popup.dataimport.empty.msg". A new
  // reason needs a text under the matching key.
  ShowRefusal(Locale::Get("ui.popup.dataimport." + reason + ".msg"));
}

void ImportSaveDataPopup::ShowRefusal(const std::string& message) {
  messageText->color = Theme::Coral;
  SetMessage(message);
  confirmButton->SetInteractable(true);
}

}  // namespace kestrapine
