#pragma once

#include "game/base/PersistentSingleton.h"

namespace kestrapine {

class AdminUI;

/// Decides whether the developer tools are shown, which they never are in a release build.
class AdminManager : public PersistentSingleton<AdminManager> {
 public:
  bool showAdmins = true;

  /// Each scene's tools call it as they come on stage.
  void UpdateAdminUI(AdminUI& tools) const;

 protected:
  void OnEnabled() override;
};

}  // namespace kestrapine
