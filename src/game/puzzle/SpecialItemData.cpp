/*
 * Gathers what a cell needs to offer one optional object: its node, its key, its cost in adverts,
 * a picture and its replacement pair, if it has one. Ownership is not stored but asked of
 * `PlayData` at each call, so an object created before a purchase gives the right answer after it.
 */
#include "game/puzzle/SpecialItemData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "game/data/DioramaItemData.h"
#include "game/data/ReplaceItemData.h"
#include "game/data/ResourcePath.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/player/PlayData.h"

namespace kestrapine {
namespace {

constexpr int PictureSize = 256;

std::shared_ptr<Texture> PictureOf(Node& target, const DioramaItemData& record) {
  std::shared_ptr<Texture> stored;
  if (record.useThumbnail) {
    stored = Resources::Find<Texture>(ResourcePath::GetThumbnailPath(record.dioramaID, record.itemName));
  } else if (record.Is(Category::Effect)) {
    // Particles have no bounds to fit a picture to.
    stored = Resources::Find<Texture>(ResourcePath::GetEffectIconPath(record.dioramaID, record.itemName));
  }
  // A stored picture that cannot be found is no failure: one of 256 by 256 is then made from the
  // node itself.
  return stored ? stored : PuzzleThumbnailGenerator::GenerateThumbnail(target, PictureSize, PictureSize);
}

}  // namespace

SpecialItemData SpecialItemData::Create(Node& target, const std::string& key, const DioramaItemData& record) {
  // Keeps the address of `record`, not a copy, so the record has to outlive the result.
  return {.target = target,
          .key = key,
          .record = &record,
          .count = record.GetRequiredWatchAds(),
          .texture = PictureOf(target, record),
          .replaceItemData = ReplaceItemData::FindAny(key)};
}

bool SpecialItemData::IsOwned() const {
  return PlayData::GetItemCount(key) > 0;
}

bool SpecialItemData::IsPairOwned() const {
  return replaceItemData && PlayData::GetItemCount(replaceItemData->baseItem) > 0 &&
         PlayData::GetItemCount(replaceItemData->replaceItem) > 0;
}

}  // namespace kestrapine
