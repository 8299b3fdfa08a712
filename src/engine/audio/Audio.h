#pragma once

#include <string>
#include <vector>

namespace kestrapine {

/// The sound device. Until it is opened, and when there is none, the game runs silent.
class Audio {
 public:
  static void Open();
  static void Close();
  static bool IsOpen();
  static void SetPaused(bool paused);

  /// The names of the clips started since the last call, heard or not; the last few hundred at most.
  static std::vector<std::string> TakeStarted();

 private:
  friend class Voice;

  static void NoteStarted(const std::string& name);
};

}  // namespace kestrapine
