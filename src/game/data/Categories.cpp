/*
 * Pairs every member of the three item enums with its name, and holds the tree that says which
 * sub-categories belong to which category. The MembersOf overloads are chosen by the type of their
 * argument, whose value is ignored. GetsSubCategories joins the two halves: it turns a position
 * into a category and looks that up in the tree. All the data is static, so the spans and
 * references handed out stay valid while the game runs.
 */
#include "game/data/Categories.h"

namespace kestrapine {

std::span<const EnumMember<Category>> MembersOf(Category) {
  using enum Category;
  // Static storage is essential here: the span returned points into this array and would dangle if
  // it were an ordinary local.
  static constexpr EnumMember<Category> Members[] = {
      {Plate, "Plate"},   {Light, "Light"},           {Life, "Life"},    {Building, "Building"},
      {Object, "Object"}, {Background, "Background"}, {Effect, "Effect"}};
  return Members;
}

std::span<const EnumMember<SubCategory>> MembersOf(SubCategory) {
  using enum SubCategory;
  // A new sub-category needs an entry here as well as a place in Table, where each one now stands
  // under exactly one category.
  static constexpr EnumMember<SubCategory> Members[] = {{ExtraSmall, "ExtraSmall"},
                                                        {Small, "Small"},
                                                        {Medium, "Medium"},
                                                        {Large, "Large"},
                                                        {Man, "Man"},
                                                        {Woman, "Woman"},
                                                        {Animal, "Animal"},
                                                        {Tree, "Tree"},
                                                        {Plant, "Plant"},
                                                        {Flower, "Flower"},
                                                        {Wall, "Wall"},
                                                        {Floor, "Floor"},
                                                        {Window, "Window"},
                                                        {House, "House"},
                                                        {Structure, "Structure"},
                                                        {Block, "Block"},
                                                        {Vehicle, "Vehicle"},
                                                        {Furniture, "Furniture"},
                                                        {Toy, "Toy"},
                                                        {Food, "Food"},
                                                        {InteriorDeco, "InteriorDeco"},
                                                        {ExteriorDeco, "ExteriorDeco"},
                                                        {Rock, "Rock"},
                                                        {LightObject, "LightObject"},
                                                        {Etc, "Etc"}};
  return Members;
}

std::span<const EnumMember<Grade>> MembersOf(Grade) {
  using enum Grade;
  // The names are text of their own, so renaming a grade in the enum leaves its string unchanged
  // until it is edited here.
  static constexpr EnumMember<Grade> Members[] = {{Common, "Common"},
                                                  {SpecialGem_XS, "SpecialGem_XS"},
                                                  {SpecialGem_S, "SpecialGem_S"},
                                                  {SpecialGem_M, "SpecialGem_M"},
                                                  {SpecialGem_L, "SpecialGem_L"}};
  return Members;
}

// Built once, on the first call. Light, Background and Effect have empty lists rather than no
// entry, because GetsSubCategories uses `at`, which throws for a missing key. The order within a
// list is the order the store gets.
const std::map<Category, std::vector<SubCategory>>& Categories::Table() {
  using enum SubCategory;
  static const std::map<Category, std::vector<SubCategory>> table{
      {Category::Plate, {ExtraSmall, Small, Medium, Large}},
      {Category::Light, {}},
      {Category::Life, {Man, Woman, Animal, Tree, Plant, Flower}},
      {Category::Building, {Wall, Floor, Window, House, Structure}},
      {Category::Object,
       {Block, Vehicle, Furniture, Toy, Food, InteriorDeco, ExteriorDeco, Rock, LightObject, Etc}},
      {Category::Background, {}},
      {Category::Effect, {}},
  };
  return table;
}

// The index is a position, not the enum's number: 4 means Object, whose value is 400, and gives
// the ten sub-categories from Block to Etc. A position outside the list throws.
const std::vector<SubCategory>& Categories::GetsSubCategories(int index) {
  return Table().at(Enums::Get<Category>().at(index));
}

}  // namespace kestrapine
