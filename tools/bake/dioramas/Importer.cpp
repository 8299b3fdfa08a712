/*
 * Turns a decoded model into the files that belong to it: a record of items, placements and
 * camera, a template for each item without an origin elsewhere, and the icons. ImportModel surveys
 * the model, refuses it if a check fails, and only then derives anything, so the helpers work on a
 * model that has passed. The results return as bytes by path, and the caller decides where they
 * go.
 */
#include "bake/dioramas/Importer.h"

#include "bake/dioramas/GltfWriter.h"
#include "bake/dioramas/Icons.h"
#include "bake/dioramas/ModelChecks.h"
#include "bake/dioramas/Surroundings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Water.h"
#include "game/data/ResourcePath.h"
#include "game/models/ModelNameHelper.h"
#include "game/models/ModelTags.h"

namespace kestrapine::bake {
namespace {

using content::Diorama;

/// The editor gives this rotation to every new item but an effect.
constexpr Vec3 UprightEuler{-90, 0, 0};

/// Undoes the way an object was turned on the ground. One that is tipped as well is left as it stands.
Quat Straightening(const Node& object) {
  // A turn about the vertical leaves the up axis in place, so an unmoved up axis means that the
  // object is turned at most.
  const bool isOnlyTurned = glm::distance(object.Up(), AxisUp) < 1e-3f;
  return isOnlyTurned ? glm::inverse(object.Rotation()) : NoRotation;
}

/// Every mesh becomes a direct child, because the editor finds an item as the parent of what it touches.
void AddParts(Node& root, const Node& object, const Node& part, bool isIncluded) {
  // An inactive part takes its whole subtree with it, even children that are active themselves.
  if (!part.IsActive()) return;
  // Passed down by value, so a tagged part marks everything below it but not its siblings.
  isIncluded |= ModelNameHelper::Contains(part.name, ModelTags::INCLUDE);
  if (!part.Components().empty()) {
    Node& copy = root.AddChild(isIncluded ? std::string(ModelTags::INCLUDE) + part.name : part.name);
    // The offset from the object is turned back together with the part, so copies that stand at 0
    // and at 90 degrees yield the same template.
    copy.SetPosition(Straightening(object) * (part.Position() - object.Position()));
    copy.SetRotation(Straightening(object) * part.Rotation());
    copy.SetLocalScale(part.Scale());
    for (const auto& component : part.Components()) {
      if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get()))
        copy.Add<MeshRenderer>(*renderer);
      if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get()))
        copy.Add<ParticleEmitter>(*emitter);
      if (const auto* water = dynamic_cast<const Water*>(component.get())) copy.Add<Water>(*water);
    }
  }
  for (const Node* child : part.Children()) AddParts(root, object, *child, isIncluded);
}

std::string TemplateOf(const Survey::Object& item) {
  Node root(item.itemName);
  // Set before the parts are added: they are given world poses, which a later turn of the root
  // would tip over. An item without any mesh keeps its root unturned.
  if (item.node->GetInSubtree<MeshRenderer>()) root.SetLocalEulerAngles(UprightEuler);
  AddParts(root, *item.node, *item.node, false);
  return GltfWriter::Write(root);
}

std::string OriginOf(const Survey::Object& object, const Diorama& diorama) {
  // An item that the diorama does not describe has no origin. This holds for every item of an
  // outside model, so each of them gets a template of its own.
  const content::Item* item = diorama.Find(object.itemName);
  return item ? item->origin : "";
}

Json RecordOf(const Survey& survey, const Diorama& diorama, const View& view) {
  Json record{{"light", "Light/" + LightName(diorama)},
              {"background", "Background/" + BackdropName(diorama)},
              {"renderSettings", PostProcessPath(diorama)},
              {"iblCubemap", CubeMapPath(diorama)},
              {"cameraSize", ToJson(view.size)},
              {"cameraPosition", ToJson(view.position)},
              {"cameraRotation", ToJson(view.euler)},
              {"isSideView", diorama.isSideView}};
  for (const Survey::Object& item : survey.Items()) {
    record["items"].push_back({{"itemName", item.itemName}, {"originalDioramaId", OriginOf(item, diorama)}});
  }
  // Every object gets a placement here, optional ones and repeated copies too, in the order of the
  // survey.
  for (const Survey::Object& object : survey.objects) {
    record["transforms"].push_back({{"itemName", object.itemName},
                                    {"position", ToJson(object.node->Position())},
                                    {"rotation", ToJson(object.node->Rotation())},
                                    {"localScale", ToJson(object.node->LocalScale())}});
  }
  return record;
}

}  // namespace

std::string ModelFile(const std::string& id) {
  return "Prefabs/" + id + ".glb";
}

std::string RecordFile(const std::string& id) {
  return "Data/" + id + ".json";
}

Outputs ImportModel(const std::string& bytes, const Diorama& diorama, Studio& studio) {
  const auto model = Model::Decode(bytes, diorama.id);
  // As the puzzle does.
  model->Root().SetRotation(NoRotation);
  const Survey survey(model->Root(), diorama);
  const View view = View::ForPuzzle(model->Root(), diorama.isSideView ? View::Side : View::Quarter);
  Refuse(FindFaults(survey, view));

  Outputs outputs{{RecordFile(diorama.id), RecordOf(survey, diorama, view).dump(1)}};
  for (const Survey::Object& item : survey.Items()) {
    // An item with an origin gets no template here; the record names the diorama it comes from.
    if (!OriginOf(item, diorama).empty()) continue;
    outputs[ResourcePath::GetDioramaObjectPath(diorama.id, item.itemName) + ".glb"] = TemplateOf(item);
  }
  AddModelIcons(survey, diorama, studio, outputs);
  return outputs;
}

}  // namespace kestrapine::bake
