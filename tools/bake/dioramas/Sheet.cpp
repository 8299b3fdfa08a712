/*
 * Takes the pictures and writes the report by which a modeller judges a diorama, straight from its
 * description. The diorama is assembled, written as glTF and decoded again; SubjectOf then picks
 * what to show, Photograph takes one picture per turn, and Tiled lays them out in a grid. Report
 * takes no pictures and runs the checks on the decoded model instead.
 */
#include "bake/dioramas/Sheet.h"

#include <algorithm>

#include "bake/dioramas/Assembler.h"
#include "bake/dioramas/GltfWriter.h"
#include "bake/dioramas/ModelChecks.h"
#include "bake/dioramas/Studio.h"
#include "content/kit/ContentError.h"
#include "content/kit/Exhibit.h"
#include "engine/render/Model.h"

namespace kestrapine::bake {
namespace {

using content::Diorama;
using content::Exhibit;

/// Written and read back, so that it is what the game will load.
std::shared_ptr<Model> ModelOf(const Diorama& diorama) {
  return Model::Decode(GltfWriter::Write(*Assemble(diorama)), diorama.id);
}

std::unique_ptr<Node> SubjectOf(const Diorama& diorama, const Sheet& sheet) {
  const auto model = ModelOf(diorama);
  auto subject = std::make_unique<Node>(diorama.id);
  for (const Survey::Object& object : Survey(model->Root(), diorama).objects) {
    if (object.itemName == sheet.item) {
      // The first object of that name is enough. It moves to the origin and loses its turn, so its
      // place in the diorama does not affect the picture.
      subject = object.node->Copy();
      subject->SetRotation(NoRotation);
      subject->SetPosition(Vec3(0));
      return subject;
    }
    const auto replacesIt = [&](const content::Item& item) { return item.replaces == object.itemName; };
    const bool isReplaced = std::any_of(diorama.Items().begin(), diorama.Items().end(), replacesIt);
    // Only one side of each replaceable pair is copied: by default the replacements are left out,
    // otherwise the objects that get replaced.
    if (!(sheet.showsReplacements ? isReplaced : object.isReplacement)) subject->AddCopyOf(*object.node);
  }
  // Reached with an item name only when no object bears it.
  content::Require(sheet.item.empty(), "{} has no item {}", diorama.id, sheet.item);
  return subject;
}

void Photograph(const Diorama& diorama, const Sheet& sheet, Vec3 euler, std::span<const float> turns,
                Studio& studio, std::vector<Picture>& pictures) {
  const auto subject = SubjectOf(diorama, sheet);
  // One view is fitted to all the given turns, so the pictures of a subject share one scale.
  Studio::Shot shot{.view = View::ForPicture(*subject, turns, euler),
                    .side = sheet.side,
                    .lighting = diorama.lighting,
                    .backdrop = diorama.backdrop,
                    .postProcess = diorama.postProcess};
  if (sheet.showsReplacements && diorama.replacementBackdrop) shot.backdrop = diorama.replacementBackdrop;
  for (float turn : turns) {
    shot.turn = turn;
    pictures.push_back(studio.Take(*subject, shot));
  }
}

Picture Tiled(const std::vector<Picture>& pictures, int side) {
  const int count = std::ssize(pictures);
  // Keeps the grid close to square: 5 pictures take 3 columns and (5 + 2) / 3 = 2 rows, and the
  // sixth tile stays white. Each picture must be `side` pixels wide and high.
  const int columns = std::ceil(std::sqrt(count));
  Picture sheet(IVec2(columns, (count + columns - 1) / columns) * side, Color::White());
  for (int index = 0; index < count; ++index) {
    const IVec2 corner = IVec2(index % columns, index / columns) * side;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) sheet.Set(corner.x + x, corner.y + y, pictures[index].At(x, y));
    }
  }
  return sheet;
}

}  // namespace

Picture Sheet::FourSides(const std::string& id) const {
  Studio studio;
  std::vector<Picture> pictures;
  const Diorama& diorama = Exhibit::Get(id);
  Photograph(diorama, *this, View::Quarter, View::Turns, studio, pictures);
  if (diorama.isSideView) Photograph(diorama, *this, View::Side, View::Turns, studio, pictures);
  return Tiled(pictures, side);
}

Picture Sheet::Contact() const {
  Studio studio;
  std::vector<Picture> pictures;
  for (const std::string& id : Exhibit::Ids()) {
    const Diorama& diorama = Exhibit::Get(id);
    if (diorama.listing.isBasic || diorama.listing.isComingSoon) continue;
    // The view is fitted to this one turn alone, so the scale can differ from that of FourSides.
    Photograph(diorama, *this, View::Quarter, std::span(View::Turns).first(1), studio, pictures);
  }
  return Tiled(pictures, side);
}

std::string Sheet::Report(const std::string& id) {
  const Diorama& diorama = Exhibit::Get(id);
  const auto model = ModelOf(diorama);
  const Survey survey(model->Root(), diorama);
  auto pieces = std::count_if(survey.objects.begin(), survey.objects.end(),
                              [](const auto& object) { return object.isPiece; });
  std::string report = "Triangles of one copy:";
  for (const Survey::Object& item : survey.Items()) {
    // The parts of a set come on top of the set itself: ten pieces, one of them a set of four,
    // make 14.
    pieces += item.SubPieces().size();
    report += fmt::format(" {} {}", item.itemName, CountTriangles(*item.node));
  }
  report +=
      fmt::format("\n{}: {} pieces to place, {} triangles\n", id, pieces, CountTriangles(model->Root()));
  const View view = View::ForPuzzle(model->Root(), diorama.isSideView ? View::Side : View::Quarter);
  for (const auto& faults : {FindFaults(survey, view), FindFlicker(survey)}) {
    for (const std::string& fault : faults) report += "Fault: " + fault + "\n";
  }
  return report;
}

}  // namespace kestrapine::bake
