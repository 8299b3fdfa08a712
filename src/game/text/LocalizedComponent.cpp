/*
 * Ties Refresh to the language event between enabling and disabling, with one refresh at once if
 * the locale is ready.
 */
#include "game/text/LocalizedComponent.h"

#include "game/text/Locale.h"

namespace kestrapine {

void LocalizedComponent::OnEnabled() {
  Locale::languageChangeEvent.Connect(this, &LocalizedComponent::Refresh);
  if (Locale::Initialized) Refresh();
}

void LocalizedComponent::OnDisabled() {
  Locale::languageChangeEvent.Disconnect(this);
}

}  // namespace kestrapine
