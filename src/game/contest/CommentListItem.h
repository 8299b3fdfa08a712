#pragma once

#include "game/online/CommentData.h"
#include "game/ui/ListItemRenderer.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

class Image;
class Label;

/// One comment. Its click is that of the button that removes it.
class CommentListItem : public ListItemRenderer<CommentData> {
 public:
  static void Build(Node& column);

 protected:
  void OnInit() override;

 private:
  Ref<Image> userIcon;
  Ref<Label> nameText;
  Ref<Label> levelText;
  Ref<Label> commentText;
};

using CommentList = ListUI<CommentListItem, CommentData>;

}  // namespace kestrapine
