/*
 * Fills one label from a stored key and its arguments, looking the text up anew at each refresh.
 */
#include "game/text/LocaleText.h"

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "game/text/Locale.h"

namespace kestrapine {

void LocaleText::Set(std::string newKey, std::vector<std::string> newParameters) {
  key = std::move(newKey);
  parameters = std::move(newParameters);
  // Before the locale is ready the values are only stored.
  if (Locale::Initialized) Refresh();
}

void LocaleText::Refresh() {
  if (!uiText) uiText = GetNode().Get<Label>();
  if (!key.empty()) uiText->SetText(Locale::GetFilled(Locale::currentLanguage, key, parameters));
}

}  // namespace kestrapine
