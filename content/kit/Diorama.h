#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/kit/Solids.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PostProcess.h"
#include "game/data/Categories.h"

namespace kestrapine::content {

/// Where one copy of a thing stands. Copies share a tray cell only if their yaw is the same.
struct Spot {
  float x = 0, y = 0, z = 0;
  float yaw = 0;
};
using Spots = std::vector<Spot>;

/// A piece of a set, placed from the set's origin.
struct SubPiece {
  std::string name;
  Shape shape;
  Spots spots{{}};
};

struct Item {
  std::string name;
  Category category = Category::Object;
  SubCategory subcategory = SubCategory::Etc;
  Grade grade = Grade::Common;
  Spots spots;
  /// One of these three is filled.
  Shape shape;
  std::vector<SubPiece> subPieces;
  std::vector<ParticleSettings> emitters;
  /// The diorama that a reused item was made for.
  std::string origin;
  /// The item that this one may stand in for.
  std::string replaces;
  bool endsTab = false;

  /// Left out of the puzzle until the player earns it.
  bool IsOptional() const { return grade != Grade::Common || category == Category::Effect; }
};

/// The row in the catalogue.
struct Listing {
  int level = 1;
  /// 1 to 5.
  int difficulty = 1;
  int gemPrice = 0;
  /// "yyyy-MM-dd HH:mm:ss"
  std::string seasonFrom;
  std::string seasonTo;
  bool isComingSoon = false;
  bool isBasic = false;
};

/// The defaults are the light of a fair day.
struct Lighting {
  /// The sun's height, and the way it shines: 165 throws shadows to the right of the first view.
  float elevation = 50;
  float heading = 165;
  Paint sun = 0xFFF0D6;
  float intensity = 0.72f;
  Paint sky = 0xB4BCD2;
  Paint horizon = 0xB0AEC0;
  Paint ground = 0x948A88;
};

/// From the top of the screen to the bottom.
using Backdrop = std::array<Paint, 4>;

/// Everything about one diorama; docs/dioramas.md shows how to write one. Items enter the model in the
/// order of the calls, the ground first.
class Diorama {
 public:
  explicit Diorama(std::string id) : id(std::move(id)) {}

  std::string id;
  Listing listing;
  bool isSideView = false;
  Lighting lighting;
  Backdrop backdrop{0xB5E0F7, 0xCFE7EE, 0xE9EBE0, 0xFDE9D2};
  /// A second backdrop for the store.
  std::optional<Backdrop> replacementBackdrop;
  PostProcessSettings postProcess;
  /// Without surroundings of its own, a diorama has the default light and backdrop.
  bool hasOwnSurroundings = true;

  void Piece(std::string name, SubCategory kind, Shape shape, Spots spots = {{}});
  /// Assembled in a tab of its own, where it turns about its origin, and then placed as one piece.
  void Set(std::string name, SubCategory kind, std::vector<SubPiece> subPieces, Spots spots = {{}});
  /// An ordinary item of another diorama, which stays that diorama's in the player's inventory.
  void Reuse(const std::string& origin, const std::string& name, Spots spots);
  /// The pieces so far make a tab. Each tab is shown alone on the ground.
  void TabBreak();

  /// These are earned by watching adverts once the diorama is finished.
  void Special(std::string name, SubCategory kind, Grade grade, Shape shape, Spot spot);
  void Effect(std::string name, std::vector<ParticleSettings> emitters, Spot spot);
  /// The first is scenery from the start, and the player can swap the second in for it.
  void Pair(SubCategory kind, std::string name, Shape shape, std::string replacementName, Shape replacement,
            Spot spot);

  const std::vector<Item>& Items() const { return items; }
  /// Null when there is none.
  const Item* Find(const std::string& name) const;

 private:
  Item& Add(std::string name, SubCategory kind, Spots spots);

  std::vector<Item> items;
};

}  // namespace kestrapine::content
