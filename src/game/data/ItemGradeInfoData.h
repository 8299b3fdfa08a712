#pragma once

#include "game/data/Categories.h"

namespace kestrapine {

/// What one item of a grade costs.
struct ItemGradeInfoData {
  Grade grade = Grade::Common;
  int orb = 0;
  int gem = 0;
  int cash = 0;
  int ads = 0;

  int GetPrice() const {
    for (const int price : {gem, cash, ads}) {
      if (price > 0) return price;
    }
    return orb;
  }
};

}  // namespace kestrapine
