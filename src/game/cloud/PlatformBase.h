#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/online/Cause.h"

namespace kestrapine {

class Popup;

/// A platform's sign-in and cloud save. This base is also the development host's variant, where a file
/// stands in for the cloud and a dialog for the platform's sign-in.
class PlatformBase : public Object {
 public:
  using OnAuthenticated = Callback<bool, const Cause&>;
  /// Gets nothing when the cloud holds no save.
  using OnLoad = Callback<const std::optional<std::string>&>;

  /// The stored setting that is "t" while the developer is signed in.
  static constexpr const char* SignedInKey = "signedIn";

  /// The development host's two dialogs, which the application wires: the one that signs a developer in,
  /// and the one that compares the two saves before saving.
  static inline std::function<Popup&(OnAuthenticated)> showSignInDialog;
  static inline std::function<void()> showSaveComparison;

  virtual bool IsAuthenticated() const { return authenticated; }
  /// A sign-in asked for during another gets the same result.
  virtual void Authenticate(OnAuthenticated callback);
  virtual void SignOut();

  /// Saves, after letting the player compare the two copies where the platform does that.
  virtual void CheckSave();
  /// Ends in the saved or the save-failed alert.
  virtual void Save();
  /// Fetches the cloud's copy without applying it. `onLoad` is not called when the player cancels, nor
  /// when the copy cannot be fetched, which shows an alert.
  virtual void LoadCloudData(OnLoad onLoad);
  /// The copy last fetched.
  const std::optional<std::string>& GetBytes() const { return loadedData; }
  /// Installs that copy, or shows the load-failed alert.
  void LoadFromCloud();
  /// Makes the bytes the player's save, says so, and then reloads the main scene. False, with nothing
  /// changed, when they cannot be read.
  static bool InstallSave(const std::string& bytes);

 protected:
  /// A failure may add the text of its cause.
  static void OnSave(bool success, const Cause& cause = {});
  static void AlertLoadFailed(const Cause& cause = {});

  std::optional<std::string> loadedData;

 private:
  void FinishSignIn(bool success, const Cause& cause);

  bool authenticated = false;
  /// While it is open, further sign-ins wait for it.
  Ref<Popup> signInDialog;
  std::vector<OnAuthenticated> waitingForSignIn;
};

}  // namespace kestrapine
