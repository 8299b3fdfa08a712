/*
 * Builds the gem counter and rewrites its text from `PlayData::Gems`.
 */
#include "game/ui/ResourceUI.h"

#include "game/player/PlayData.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

ResourceUI& ResourceUI::Build(Node& parent, const Place& place) {
  Node& pill = Widgets::AddPill(parent, "gemCounter", place);
  auto& counter = pill.Add<ResourceUI>();
  counter.gemText = Widgets::AddGemPrice(pill, "gemText", Place::Fill().InsetX(20),
                                         Theme::Heading.Sized(42).ShrinkingTo(0.4f));
  return counter;
}

// Subscribes here and not on creation, because `Build` sets `gemText` only after adding the
// component, and the callback dereferences it.
void ResourceUI::OnFirstFrame() {
  PlayData::Gems.Subscribe(this, [this](int gems) { gemText->SetText(std::to_string(gems)); });
}

}  // namespace kestrapine
