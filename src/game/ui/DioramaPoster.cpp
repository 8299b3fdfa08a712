/*
 * Builds a poster of a backdrop, a picture and a name card, and fills it with a random entry of
 * the diorama catalogue. `Build` creates the nodes and returns references to them, and
 * `ShowAnyDiorama` writes through those references, so it needs a poster that `Build` has made.
 */
#include "game/ui/DioramaPoster.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "game/data/DioramaData.h"
#include "game/data/GameDataManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {

DioramaPoster DioramaPoster::Build(Node& parent) {
  DioramaPoster poster;
  poster.background = Widgets::AddBackdrop(parent, "background", Color::White());
  poster.background->gradient = Gradient{.colors = {Theme::Sky, Theme::Sky, Theme::Cream, Theme::Peach}};
  // The picture begins 460 units up and the card at 120, so a card that grows with its lines has
  // 340 units before it meets the picture.
  const Place aboveCard = Place::Share({0.05f, 0}, {0.95f, 0.76f}).Inset({.bottom = 460});
  poster.icon = Widgets::AddPicture(parent, "icon", aboveCard);

  const Place cardPlace = Place::At(Align::Bottom, {Theme::DialogWidth, 0}, {0, 120}).FitHeight();
  poster.card = Widgets::MakeColumn(Widgets::AddCard(parent, "card", cardPlace), Insets::Sides(56, 44));
  poster.iconText =
      Widgets::AddLabel(*poster.card, "iconText", Place::Height(72), "", Theme::Title.OneLine());
  return poster;
}

void DioramaPoster::ShowAnyDiorama() const {
  const std::vector<DioramaListItemData> catalogue = GameDataManager::GetDioramaList();
  if (catalogue.empty()) return;
  // Relies on `Range` leaving out its upper end: with 5 entries, an index of 5 would lie past the
  // last.
  const DioramaListItemData& entry = catalogue[Random::Range(0, static_cast<int>(catalogue.size()))];
  icon->texture = entry.GetSprite();
  iconText->SetText(entry.Name());

  // An entry without diorama data still shows its picture and name, over the backdrop as it
  // already is.
  if (!DioramaData::Contains(entry.ID)) return;
  const auto material =
      Resources::Find<Material>("BackGround/mat/" + DioramaData::Get(entry.ID).BackgroundName());
  if (material) background->SetMaterial(*material);
}

}  // namespace kestrapine
