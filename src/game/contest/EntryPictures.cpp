/*
 * Keeps a per-picture mark in the preferences for each picture that still has to reach the file
 * store, next to the local copy itself. KeepUnsent sets the mark, UploadIfUnsent sends the copy
 * and lifts the mark from the upload's callback, and Delete lifts it at once. The same name serves
 * as local path, as preference suffix and, behind a prefix, as remote location, so a change to its
 * form loses touch with whatever is already stored.
 */
#include "game/contest/EntryPictures.h"

#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "game/base/PrefsKeys.h"
#include "game/online/DBManager.h"
#include "game/online/StorageManager.h"
#include "game/player/ImageUtility.h"
#include "platform/network/Network.h"
#include "server/Secrets.h"

namespace kestrapine {
namespace {

constexpr const char* Folder = "contest";

std::string UnsentKey(const std::string& name) {
  return PrefsKeys::UNSENT_PICTURE + name;
}

}  // namespace

std::string EntryPictures::NameOf(const std::string& lang, int contestNo, const std::string& entryKey) {
  return fmt::format("{}/{}/{}/{}.png", Folder, lang, contestNo, entryKey);
}

std::string EntryPictures::LocationOf(const std::string& name) {
  return "images/" + name;
}

void EntryPictures::ForgetOtherBackEnds() {
  // A digest, since an address may hold a password.
  const std::string source = server::Digest(platform::Network::ServerUrl());
  const std::string last = Prefs::GetString(PrefsKeys::PICTURE_SOURCE);
  if (last == source) return;
  std::error_code error;
  if (!last.empty()) std::filesystem::remove_all(ImageUtility::GetPath(Folder), error);
  // Returning before the new source is saved makes the next call try the removal again.
  if (error) return Log::Warning("Cannot remove another back end's pictures: {}", error.message());
  Prefs::SetString(PrefsKeys::PICTURE_SOURCE, source);
}

void EntryPictures::KeepUnsent(const std::string& name, const std::string& bytes) {
  LogExceptions([&] { ImageUtility::SaveThumbnail(bytes, name); });
  Prefs::SetInt(UnsentKey(name), 1);
}

bool EntryPictures::IsUnsent(const std::string& name) {
  return Prefs::Has(UnsentKey(name));
}

void EntryPictures::UploadIfUnsent(const std::string& name) {
  if (!IsUnsent(name)) return;
  const auto forget = [name] { Prefs::Delete(UnsentKey(name)); };
  const std::optional<std::string> bytes = ImageUtility::LoadImage(ImageUtility::GetPath(name));
  // With no local copy there is nothing to send, now or later, so the mark goes too.
  if (!bytes) return forget();
  // The name "contest/en/7/abc.png" is sent as "abc.png" to the folder "images/contest/en/7".
  const std::filesystem::path location = LocationOf(name);
  StorageManager::Upload(location.parent_path(), location.filename(), *bytes,
                         {DBManager::Instance().Get(), forget});
}

void EntryPictures::Delete(const std::string& name) {
  Prefs::Delete(UnsentKey(name));
  StorageManager::Delete(LocationOf(name));
}

}  // namespace kestrapine
