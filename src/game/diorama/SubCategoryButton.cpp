/*
 * Sets the button's icon from the game data's subcategory icons, by id.
 */
#include "game/diorama/SubCategoryButton.h"

#include "engine/ui/Image.h"
#include "game/data/GameData.h"

namespace kestrapine {

void SubCategoryButton::UpdateIcon() {
  icon->texture = GameData::Instance().subcategoryIcons.Get(Data.id);
}

}  // namespace kestrapine
