/*
 * Declares the enums that classify items, the name lists that go with them and the category tree.
 * The numbers are set by hand and leave gaps, so they are not positions.
 */
#pragma once

#include <map>
#include <span>
#include <vector>

#include "game/base/Enums.h"

namespace kestrapine {

// The map in Categories::Table iterates by these values, so they also fix the order of the
// categories there.
enum class Category {
  Plate = 0,
  Light = 100,
  Life = 200,
  Building = 300,
  Object = 400,
  Background = 500,
  Effect = 600
};
std::span<const EnumMember<Category>> MembersOf(Category);

enum class SubCategory {
  ExtraSmall = 0,
  Small = 1,
  Medium = 2,
  Large = 3,
  Man = 1000,
  Woman = 1100,
  Animal = 1200,
  Tree = 1300,
  Plant = 1400,
  Flower = 1500,
  Wall = 2100,
  Floor = 2200,
  Window = 2300,
  House = 2400,
  Structure = 2500,
  Block = 3000,
  Vehicle = 3050,
  Furniture = 3100,
  Toy = 3200,
  Food = 3300,
  InteriorDeco = 3400,
  ExteriorDeco = 3500,
  Rock = 3600,
  LightObject = 3700,
  Etc = 9999
};
std::span<const EnumMember<SubCategory>> MembersOf(SubCategory);

// The special grades must stay together: IsSpecialItem tests the range from 10 to 13.
enum class Grade { Common = 0, SpecialGem_XS = 10, SpecialGem_S = 11, SpecialGem_M = 12, SpecialGem_L = 13 };
std::span<const EnumMember<Grade>> MembersOf(Grade);

struct Categories {
  /// Every category's sub-categories, in the store's order.
  static const std::map<Category, std::vector<SubCategory>>& Table();
  /// Of the category at that position in `Category`.
  static const std::vector<SubCategory>& GetsSubCategories(int index);
};

}  // namespace kestrapine
