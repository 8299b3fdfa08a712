#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Result.h"

namespace kestrapine {

/// The pictures of contest entries in the file store. A location is "images/contest/LANG/NO/KEY.png", and
/// the local copy has the same path in the data folder.
struct StorageManager {
  /// Puts the bytes at `location` + `path`, and only logs a failure.
  static void Upload(const std::string& location, const std::string& path, std::string data,
                     Callback<> onUploaded = {});
  /// Fetches the picture and keeps a local copy, whether or not there is one already.
  static void Download(const std::string& location, Callback<const std::string&> onLoad,
                       Callback<const Failure&> onFailure);
  /// The local copy goes at once, whatever becomes of the request.
  static void Delete(const std::string& location);
};

}  // namespace kestrapine
