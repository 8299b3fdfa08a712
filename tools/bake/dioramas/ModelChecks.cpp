/*
 * Tests a surveyed model against the rules of the puzzle and gathers one line of text per fault.
 * FindFaults returns early for a model without pieces or size, because the later checks need both.
 * After that, the checks of the whole, of each object and of each set append to one list, so a
 * modeller sees all the faults at once. Smallness, hiding and flicker are judged by the pixels
 * that SightMap counts from four sides. FindFlicker is a separate call, and its findings are not
 * among those of FindFaults.
 */
#include "bake/dioramas/ModelChecks.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/dioramas/SightMap.h"
#include "content/kit/ContentError.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace kestrapine::bake {
namespace {

using Faults = std::vector<std::string>;
using Nodes = std::vector<const Node*>;

constexpr int MostTriangles = 25000;
/// The origin lies this share of the model's width from its middle at most.
constexpr float MostOffCentre = 0.25f;
/// Sizes in pixels are those of a screen this high.
constexpr int ScreenHeight = 960;
constexpr int SetPictureSide = 400;
constexpr int LeastVisiblePixels = 12;
// Compared with the longer side on screen of a piece's largest mesh box, whether or not something
// stands in front.
constexpr float LeastSpan = 9;
constexpr int FlickerPictureSide = 640;
constexpr int MostFlickeringPixels = 12;

// Growing from the first point, not from a default box, keeps out any corner that no mesh reaches.
// A node without points gets the default box.
Bounds BoundsOf(const Node& node) {
  const std::vector<Vec3> points = PointsOf(node);
  Bounds bounds = points.empty() ? Bounds{} : Bounds{points[0], points[0]};
  for (Vec3 point : points) bounds.Include(point);
  return bounds;
}

/// After its first blank, a name may have only numbers and tags.
bool HasBlankInName(std::string_view name) {
  // Only the letter after each blank counts: "Brick 12" and "Brick [x]" pass, "Brick red" fails,
  // and so do a blank at the end and two blanks in a row.
  for (std::size_t blank = name.find(' '); blank != name.npos; blank = name.find(' ', blank + 1)) {
    if (blank + 1 == name.size() || std::string_view("0123456789[(").find(name[blank + 1]) == name.npos)
      return true;
  }
  return false;
}

void CheckName(const Survey::Object& object, Faults& faults) {
  const std::string& name = object.itemName;
  // The letter is unsigned because bytes of UTF-8 text can be negative as plain char, and would
  // then pass for control characters.
  const auto isUnfit = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
  if (name.empty() || name.starts_with('.') || std::any_of(name.begin(), name.end(), isUnfit)) {
    faults.push_back(fmt::format("node '{}': an item needs a name that can be a file's", object.node->name));
  } else if (HasBlankInName(object.node->name)) {
    faults.push_back(fmt::format("node '{}': an item's name has no blanks", object.node->name));
  }
}

bool AreAlike(const Node& a, const Node& b) {
  if (CountTriangles(a) != CountTriangles(b) || a.Children().size() != b.Children().size()) return false;
  // Boxes lie along the axes and change as a thing turns, so sizes compare only at equal rotation.
  // Two sets that are turned differently have only their triangles and children counted.
  if (!SameRotation(a.Rotation(), b.Rotation())) return true;
  const Vec3 size = BoundsOf(a).Size();
  // The tolerance is two percent of the box's diagonal: a size of (3, 4, 0) has a diagonal of 5
  // and allows a difference of 0.1.
  return glm::distance(size, BoundsOf(b).Size()) <= 0.02f * glm::length(size);
}

void CheckAlike(const Node& first, const Node& copy, Faults& faults) {
  if (AreAlike(first, copy)) return;
  faults.push_back(
      fmt::format("node '{}' differs from '{}': pieces of equal name and rotation must be identical",
                  copy.name, first.name));
}

void CheckKind(const Survey& survey, const Survey::Object& object, Faults& faults) {
  // The puzzle takes every set as unturned.
  const auto first =
      std::find_if(survey.objects.begin(), survey.objects.end(), [&](const Survey::Object& other) {
        return other.itemName == object.itemName &&
               ((other.isSet && object.isSet) ||
                SameRotation(other.node->Rotation(), object.node->Rotation()));
      });
  // The first of a kind finds itself and has nothing to match. Later ones are compared with it
  // alone, not with each other.
  if (first == survey.objects.end() || first->node == object.node) return;
  CheckAlike(*first->node, *object.node, faults);
  if (first->tab == object.tab) return;
  faults.push_back(fmt::format("node '{}' is in another tab than '{}': a kind stays within one tab",
                               object.node->name, first->node->name));
}

void CheckSet(const Survey::Object& set, Faults& faults) {
  const Nodes subPieces = set.SubPieces();
  if (subPieces.empty()) faults.push_back(fmt::format("node '{}': a set needs pieces", set.node->name));
  for (const Node* subPiece : subPieces) {
    const auto first = std::find_if(subPieces.begin(), subPieces.end(), [&](const Node* other) {
      return other->name == subPiece->name && SameRotation(other->Rotation(), subPiece->Rotation());
    });
    if (first != subPieces.end()) CheckAlike(**first, *subPiece, faults);
  }
}

void CheckTabs(const Survey& survey, Faults& faults) {
  const auto& children = survey.model.Children();
  const auto breaks = std::count_if(children.begin(), children.end(), [](const Node* child) {
    return child->IsActive() && child->name == Survey::TabBreak;
  });
  // Breaks separate tabs, so two of them make tabs 0 to 2, which are reported as 1 to 3. An
  // optional object alone does not fill a tab.
  for (int tab = 0; tab <= breaks; ++tab) {
    const auto isInTab = [&](const Survey::Object& object) { return object.isPiece && object.tab == tab; };
    if (std::any_of(survey.objects.begin(), survey.objects.end(), isInTab)) continue;
    faults.push_back(fmt::format("node '{}': tab {} has no piece", Survey::TabBreak, tab + 1));
  }
}

void CheckWhole(const Survey& survey, Faults& faults) {
  const std::string& name = survey.model.name;
  if (const int triangles = CountTriangles(survey.model); triangles > MostTriangles) {
    faults.push_back(
        fmt::format("node '{}' has {} triangles: a diorama has {} at most", name, triangles, MostTriangles));
  }
  const Bounds bounds = BoundsOf(survey.model);
  const Vec3 center = bounds.Center();
  // A model 10 wide and 6 deep may have its middle up to 2.5 away from the origin. Height does not
  // count.
  if (glm::length(Vec2(center.x, center.z)) > MostOffCentre * std::max(bounds.Size().x, bounds.Size().z)) {
    faults.push_back(
        fmt::format("node '{}' has its middle at x {:.2f}, z {:.2f}: a model is centred on the origin", name,
                    center.x, center.z));
  }
  // There is a first object, because FindFaults has already returned for a model without pieces.
  if (!survey.objects.front().isPiece) {
    faults.push_back(
        fmt::format("node '{}' is optional: the ground comes first", survey.objects.front().node->name));
  }
}

/// The most of each object that any of the four sides shows.
std::vector<SightMap::Sighting> LookAllRound(const Nodes& objects, const View& view, Vec3 pivot, int side) {
  std::vector<SightMap::Sighting> most(objects.size());
  for (float turn : View::Turns) {
    const auto sightings = SightMap::Look(objects, view.Orbited(turn, pivot), side);
    for (std::size_t index = 0; index < objects.size(); ++index) {
      const SightMap::Sighting& seen = sightings[index];
      // Each measure keeps its own best side, so the span and the visible pixels may come from
      // different turns.
      most[index].visiblePixels = std::max(most[index].visiblePixels, seen.visiblePixels);
      most[index].span = std::max(most[index].span, seen.span);
      if (seen.flickeringPixels <= most[index].flickeringPixels) continue;
      most[index].flickeringPixels = seen.flickeringPixels;
      most[index].flickeringPoint = seen.flickeringPoint;
    }
  }
  return most;
}

void CheckSight(const Nodes& pieces, const View& view, Vec3 pivot, int side, Faults& faults) {
  const auto sightings = LookAllRound(pieces, view, pivot, side);
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    // The span is tested first, as it ignores whatever stands in front: a tiny piece is called too
    // small even if it is hidden as well.
    if (sightings[index].span < LeastSpan) {
      faults.push_back(fmt::format("node '{}' is too small to aim at", pieces[index]->name));
    } else if (sightings[index].visiblePixels < LeastVisiblePixels) {
      faults.push_back(fmt::format("node '{}' is hidden from all four sides", pieces[index]->name));
    }
  }
}

Nodes NodesWhere(const Survey& survey, bool (*isWanted)(const Survey::Object&)) {
  Nodes nodes;
  for (const Survey::Object& object : survey.objects) {
    if (isWanted(object)) nodes.push_back(object.node);
  }
  return nodes;
}

}  // namespace

int CountTriangles(const Node& node) {
  // A mesh that several nodes share counts once for each of them.
  int triangles = 0;
  for (const MeshRenderer* renderer : node.GetAllInSubtree<MeshRenderer>())
    triangles += renderer->mesh->TriangleCount();
  return triangles;
}

Faults FindFaults(const Survey& survey, const View& puzzleView) {
  const Nodes pieces = NodesWhere(survey, [](const Survey::Object& object) { return object.isPiece; });
  if (pieces.empty())
    return {fmt::format("node '{}' has no piece: none of its children holds a mesh", survey.model.name)};

  // Written as a negated test so that NaN, which is not greater than 0, is refused as well.
  if (!(BoundsOf(survey.model).Size().x > 0 && std::isfinite(puzzleView.size))) {
    return {fmt::format("node '{}' has no size that a camera could show", survey.model.name)};
  }

  Faults faults;
  CheckWhole(survey, faults);
  CheckTabs(survey, faults);
  for (const Survey::Object& object : survey.objects) {
    CheckName(object, faults);
    CheckKind(survey, object, faults);
  }
  // Only the part of the screen that the model covers.
  const View crop = View::ForPicture(survey.model, View::Turns, puzzleView.euler);
  // The side shrinks with the crop, so a pixel here is as large as on the full screen: a crop size
  // of 5 against a puzzle size of 8 gives 960 * 5 / 8 = 600. Only pieces are drawn, so optional
  // objects hide nothing.
  CheckSight(pieces, crop, survey.model.Position(), ScreenHeight * crop.size / puzzleView.size, faults);
  for (const Survey::Object& item : survey.Items()) {
    if (!item.isSet) continue;
    CheckSet(item, faults);
    // A set is viewed by itself at a fixed side, where only its own pieces can cover each other.
    const View setView = View::ForPicture(*item.node, View::Turns, puzzleView.euler);
    CheckSight(item.SubPieces(), setView, item.node->Position(), SetPictureSide, faults);
  }
  return faults;
}

Faults FindFlicker(const Survey& survey) {
  // With the replacements left out, an object and the one that takes its place do not count as
  // fighting over a surface.
  const Nodes shown = NodesWhere(survey, [](const Survey::Object& object) { return !object.isReplacement; });
  const auto sightings = LookAllRound(shown, View::ForPicture(survey.model, View::Turns),
                                      survey.model.Position(), FlickerPictureSide);
  Faults faults;
  for (std::size_t index = 0; index < shown.size(); ++index) {
    if (sightings[index].flickeringPixels <= MostFlickeringPixels) continue;
    // Given in the node's own space, so the spot can be found on the object wherever it stands in
    // the model.
    const Vec3 point = sightings[index].flickeringPoint;
    faults.push_back(
        fmt::format("node '{}' flickers at its ({:.2f}, {:.2f}, {:.2f}): two colours lie in one plane",
                    shown[index]->name, point.x, point.y, point.z));
  }
  return faults;
}

void Refuse(const Faults& faults) {
  // The joined text goes in as an argument, so braces in a node's name are not read as format
  // fields.
  content::Require(faults.empty(), "{}", fmt::join(faults, "\n  "));
}

}  // namespace kestrapine::bake
