/*
 * Shows one of a picture, a spinner or a placeholder over a colored plate, or just the plate after
 * Init. LoadThumbnail tries the local copy and then a download, and both end in SetIcon. Each
 * change of what is shown starts with Init, which also gives up the download, so a late answer
 * cannot replace a newer picture.
 */
#include "game/contest/ContestEntryThumbnail.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/render/Texture.h"
#include "game/contest/EntryPictures.h"
#include "game/online/StorageManager.h"
#include "game/player/ImageUtility.h"
#include "game/ui/LoadingSpinner.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float FadeDuration = 0.2f;
/// A small file can unpack to a huge picture, and a page holds many.
constexpr int MaxPictureSide = 1024;

// A file that cannot be read gives null instead of an exception, which SetIcon turns into the
// placeholder.
std::shared_ptr<Texture> Decode(const std::string& bytes) {
  try {
    return std::make_shared<Texture>(Picture::FromFileBytes(bytes, MaxPictureSide), Texture::Mipmaps::Yes);
  } catch (const std::exception& error) {
    Log::Warning("An entry's picture cannot be shown: {}", error.what());
    return nullptr;
  }
}

}  // namespace

ContestEntryThumbnail& ContestEntryThumbnail::Build(Node& parent, std::string name, const Place& place) {
  Image& back = Widgets::AddPlate(parent, std::move(name), place, Theme::Sky, Theme::PictureRadius);
  Node& node = back.GetNode();
  auto& view = node.Add<ContestEntryThumbnail>();
  view.back = back;
  view.thumbnail = Widgets::AddPicture(node, "picture", Place::Fill());
  view.thumbnail->corners = Theme::PictureRadius;
  view.thumbnail->cropToFill = true;
  view.loadingSpinner = LoadingSpinner::Build(node, 72, Theme::White).GetNode();
  const Place middle = Place::Share(Vec2(0.3f), Vec2(0.7f));
  view.placeholder = Widgets::AddIcon(node, "placeholder", middle, "landscape", Theme::White).GetNode();
  view.Init();
  return view;
}

// The fade is stopped as well, or it would go on changing the alpha of the next picture.
void ContestEntryThumbnail::Init() {
  download.reset();
  Tween::KillAll(thumbnail.Get());
  thumbnail->texture = nullptr;
  thumbnail->GetNode().SetActive(false);
  loadingSpinner->SetActive(false);
  placeholder->SetActive(false);
}

void ContestEntryThumbnail::LoadThumbnail(const std::string& path) {
  const std::optional<std::string> local = ImageUtility::LoadImage(ImageUtility::GetPath(path));
  // A local file that does not decode counts as missing, and the picture is downloaded instead.
  if (auto texture = local ? Decode(*local) : nullptr) return SetIcon(std::move(texture));

  // Has to come before the new download is set up, since it clears `download` and hides the
  // spinner.
  Init();
  loadingSpinner->SetActive(true);
  const Object* owner = &download.emplace();
  StorageManager::Download(EntryPictures::LocationOf(path),
                           {owner, [this](const std::string& bytes) { SetIcon(Decode(bytes)); }},
                           {owner, [this](const Failure&) { SetIcon(nullptr); }});
}

// The picture starts out clear and fades in, whether it came from the local copy or from a
// download.
void ContestEntryThumbnail::SetIcon(std::shared_ptr<Texture> texture) {
  Init();
  if (!texture) return placeholder->SetActive(true);
  thumbnail->texture = std::move(texture);
  thumbnail->GetNode().SetActive(true);
  thumbnail->SetAlpha(0);
  thumbnail->FadeTo(1, FadeDuration);
}

void ContestEntryThumbnail::SetBackColor(Color color) {
  back->color = color;
}

}  // namespace kestrapine
