#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace kestrapine {

class Image;
class Texture;
struct Color;
struct Place;

/// An entry's picture: a spinner while it is fetched, and a placeholder when it cannot be had.
class ContestEntryThumbnail : public Component {
 public:
  static ContestEntryThumbnail& Build(Node& parent, std::string name, const Place& place);

  /// Shows nothing, and forgets a download that is under way.
  void Init();
  /// From the local copy when there is a sound one.
  void LoadThumbnail(const std::string& path);
  /// Null shows the placeholder.
  void SetIcon(std::shared_ptr<Texture> texture);
  /// What shows behind a picture with clear parts, and while there is none.
  void SetBackColor(Color color);

 private:
  Ref<Image> back;
  Ref<Image> thumbnail;
  Ref<Node> loadingSpinner;
  Ref<Node> placeholder;
  /// Owns the answer of the one download that is still wanted.
  std::optional<Object> download;
};

}  // namespace kestrapine
