/*
 * A category button that differs in where its icon comes from.
 */
#pragma once

#include "game/diorama/CategoryButton.h"

namespace kestrapine {

class SubCategoryButton : public CategoryButton {
 protected:
  void UpdateIcon() override;
};

}  // namespace kestrapine
