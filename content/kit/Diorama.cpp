/*
 * Builds a diorama's list of items in the order of the calls. Add checks the name and the spots,
 * enters the item and returns it; the other methods then fill in what makes it a piece, a set, an
 * effect or a reused item. Some steps act on the item entered last, so a tab break belongs to
 * whatever was added just before it. Reuse also reads another diorama through Exhibit.
 */
#include "content/kit/Diorama.h"

#include <algorithm>

#include "content/kit/ContentError.h"
#include "content/kit/Exhibit.h"

namespace kestrapine::content {
namespace {

// Takes the first category whose list holds the kind; a kind that no list holds counts as an
// Object.
Category CategoryOf(SubCategory kind) {
  for (const auto& [category, kinds] : Categories::Table()) {
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return category;
  }
  return Category::Object;
}

}  // namespace

Item& Diorama::Add(std::string name, SubCategory kind, Spots spots) {
  Require(!Find(name), "two items are named {}: give one of them several spots", name);
  Require(!spots.empty(), "{} has no spot", name);
  // The reference holds only until the next Add, which may move the items to new memory.
  return items.emplace_back(Item{
      .name = std::move(name), .category = CategoryOf(kind), .subcategory = kind, .spots = std::move(spots)});
}

void Diorama::Piece(std::string name, SubCategory kind, Shape shape, Spots spots) {
  Add(std::move(name), kind, std::move(spots)).shape = std::move(shape);
}

void Diorama::Set(std::string name, SubCategory kind, std::vector<SubPiece> subPieces, Spots spots) {
  Add(std::move(name), kind, std::move(spots)).subPieces = std::move(subPieces);
}

void Diorama::Reuse(const std::string& origin, const std::string& name, Spots spots) {
  // This may describe the other diorama on the spot. Asking for an empty origin means that a
  // reused item names its maker directly, never another borrower.
  const Item* original = Exhibit::Get(origin).Find(name);
  Require(original && !original->IsOptional() && original->origin.empty(),
          "{} has no ordinary item {} of its own to reuse", origin, name);
  Item& item = Add(name, original->subcategory, std::move(spots));
  item.shape = original->shape;
  item.subPieces = original->subPieces;
  item.origin = origin;
}

void Diorama::TabBreak() {
  Require(!items.empty(), "a tab break comes before the ground");
  items.back().endsTab = true;
}

void Diorama::Special(std::string name, SubCategory kind, Grade grade, Shape shape, Spot spot) {
  Require(grade != Grade::Common, "the special piece {} needs a special grade", name);
  Piece(std::move(name), kind, std::move(shape), {spot});
  items.back().grade = grade;
}

void Diorama::Effect(std::string name, std::vector<ParticleSettings> emitters, Spot spot) {
  Item& item = Add(std::move(name), SubCategory::Etc, {spot});
  item.category = Category::Effect;
  item.grade = Grade::SpecialGem_XS;
  item.emitters = std::move(emitters);
}

void Diorama::Pair(SubCategory kind, std::string name, Shape shape, std::string replacementName,
                   Shape replacement, Spot spot) {
  // The name is copied here because the last step still needs it.
  Special(name, kind, Grade::SpecialGem_XS, std::move(shape), spot);
  Special(std::move(replacementName), kind, Grade::SpecialGem_S, std::move(replacement), spot);
  // The replacement was entered last, so it is the one at the back.
  items.back().replaces = std::move(name);
}

const Item* Diorama::Find(const std::string& name) const {
  const auto item =
      std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.name == name; });
  return item == items.end() ? nullptr : &*item;
}

}  // namespace kestrapine::content
