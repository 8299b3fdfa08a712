/*
 * Turns a themed button's existing caption into a price with a gem icon.
 */
#include "game/ui/PriceButton.h"

#include "game/data/PriceData.h"
#include "game/text/Locale.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

PriceButton& PriceButton::AddTo(Button& button) {
  Node& node = button.GetNode();
  auto& price = node.Add<PriceButton>();
  price.priceText = Widgets::CaptionOf(button);
  price.icon = Widgets::AddIcon(node, "icon", Place::Width(48), Theme::GemGlyph, price.priceText->color);
  // The caption is already there, so the icon has to be moved in front of it.
  price.icon->GetNode().SetSiblingIndex(0);
  return price;
}

void PriceButton::UpdatePrice(const PriceData& price) {
  // 50 gives "50" with the icon; 0 gives the word alone.
  priceText->SetText(price.value == 0 ? Locale::Get("ui.btn.free") : std::to_string(price.value));
  icon->GetNode().SetActive(price.value > 0);
  UiRect::Of(*this).UpdateLayout();
}

}  // namespace kestrapine
