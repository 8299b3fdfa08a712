/*
 * OnEnabled clears showAdmins outside debug mode, and UpdateAdminUI then passes the flag to
 * whichever AdminUI asks for it.
 */
#include "game/devtools/AdminManager.h"

#include "engine/core/Application.h"
#include "game/devtools/AdminUI.h"

namespace kestrapine {

void AdminManager::UpdateAdminUI(AdminUI& tools) const {
  if (Application::IsDebug()) Log::Warning("UpdateAdminUI() showAdmins: {}", showAdmins ? "True" : "False");
  tools.ShowAdmin(showAdmins);
}

void AdminManager::OnEnabled() {
  showAdmins = showAdmins && Application::IsDebug();
}

}  // namespace kestrapine
