#pragma once

#include <string>

#include "game/ui/ListItemRenderer.h"

namespace kestrapine {

class Image;
class Label;

struct MyDioramaSlotData {
  int index = 0;
  bool isLocked = true;
  std::string title;
};

/// A row of the slot chooser.
class MyDioramaSlotItem : public ListItemRenderer<MyDioramaSlotData> {
 public:
  static constexpr float Height = 248;

  static void Build(Node& list);

  void UpdateUI() override;
  void Select(bool selected);
  /// From the slot's picture file; the placeholder shows while there is none.
  void ShowThumbnail();

 protected:
  void OnInit() override;

 private:
  Ref<Image> thumbnailIcon;
  Ref<Node> selectedIcon;
  Ref<Label> titleText;
  Ref<Node> mainDioramaIcon;
  Ref<Node> lockIcon;
};

}  // namespace kestrapine
