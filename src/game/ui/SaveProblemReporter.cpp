/*
 * Polls for a save problem each frame and turns it into an alert.
 */
#include "game/ui/SaveProblemReporter.h"

#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {

void SaveProblemReporter::OnFrame() {
  if (SceneSwitch::IsUnderWay()) return;
  // Taking the problem also clears it, so this must follow the scene check or the news would be
  // lost.
  const std::optional<SaveProblem> problem = PlayData::TakeProblem();
  if (!problem) return;
  const std::string key =
      problem == SaveProblem::Unreadable ? "ui.popup.save.unreadable" : "ui.popup.save.write_failed";
  PopupManager::Instance()->Alert(Locale::Get(key + ".title"), Locale::Get(key + ".msg"));
}

}  // namespace kestrapine
