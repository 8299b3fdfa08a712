/*
 * Sets the font families and passes on language changes.
 */
#include "game/ui/Theme.h"

#include "engine/ui/text/Fonts.h"
#include "game/text/Locale.h"

namespace kestrapine::Theme {
namespace {

void FollowLanguage() {
  Fonts::SetLanguage(Locale::currentLanguage == Language::ChineseTraditional ? "zh-TW" : Locale::Code());
}

}  // namespace

void InstallFonts() {
  // One lasting owner lets repeated calls replace the connection, so the handler is not connected
  // twice.
  static const Object owner;
  Fonts::SetFamilies("Comfortaa", "Material Icons");
  FollowLanguage();
  Locale::languageChangeEvent.Disconnect(&owner);
  Locale::languageChangeEvent.Connect(&owner, FollowLanguage);
}

}  // namespace kestrapine::Theme
