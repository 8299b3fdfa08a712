/*
 * Ties a gift's data to its card: Build lays the card out, UpdateUI fills it, and GiftBoxList
 * joins both through ListUI.
 */
#pragma once

#include "game/online/GiftBoxData.h"
#include "game/ui/ListItemRenderer.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class Image;
class Label;

class GiftBoxListItem : public ListItemRenderer<GiftBoxData> {
 public:
  static void Build(Node& column);

  void UpdateUI() override;

 private:
  Ref<Image> icon;
  Ref<Label> nameText;
};

using GiftBoxList = ListUI<GiftBoxListItem, GiftBoxData>;

}  // namespace kestrapine
