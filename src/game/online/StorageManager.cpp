/*
 * Copies contest pictures between the file store and the data folder. Uploads and downloads finish
 * later in callbacks bound to one static owner, so the callbacks capture what they need by value.
 * Deleting drops the local copy without waiting for the store.
 */
#include "game/online/StorageManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/player/ImageUtility.h"
#include "platform/backend/FileStore.h"

namespace kestrapine {
namespace {

using platform::FileStore;

/// Owns the transfers, which outlive whoever asked for them.
const Object transfers;

std::filesystem::path LocalCopyOf(const std::string& location) {
  return Application::Settings().dataFolder / location;
}

}  // namespace

void StorageManager::Upload(const std::string& location, const std::string& path, std::string data,
                            Callback<> onUploaded) {
  // Exactly one slash is added when the location lacks one: "a/b" and "c.png" give "a/b/c.png".
  const std::string file = location + (location.ends_with('/') ? "" : "/") + path;
  FileStore::Put(file, std::move(data)).Then(&transfers, [onUploaded](const Result<>& result) {
    // After a failure onUploaded is not called, so a caller cannot wait for it as a sign of the
    // end.
    if (!result) return Log::Warning("{}", result.Error().message);
    Log::Info("Finished uploading.");
    onUploaded();
  });
}

void StorageManager::Download(const std::string& location, Callback<const std::string&> onLoad,
                              Callback<const Failure&> onFailure) {
  Log::Info("Downloading {} to file://{}...", location, LocalCopyOf(location).string());
  FileStore::Get(location).Then(&transfers, [location, onLoad, onFailure](const Result<std::string>& bytes) {
    if (!bytes) return onFailure(bytes.Error());
    // SaveImage throws when it cannot write. Catching that here still lets the caller have the
    // downloaded bytes, only without a local copy.
    LogExceptions([&] { ImageUtility::SaveImage(*bytes, LocalCopyOf(location)); });
    onLoad(*bytes);
  });
}

void StorageManager::Delete(const std::string& location) {
  // A location that is not plain is ignored altogether, both in the store and on disk.
  if (!FileStore::IsPlainLocation(location)) return;
  FileStore::Delete(location);
  ImageUtility::Remove(LocalCopyOf(location));
}

}  // namespace kestrapine
