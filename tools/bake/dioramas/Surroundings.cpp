/*
 * Turns a diorama's lighting, backdrops and post-process settings into named output files.
 * AddSurroundings is the way in: it derives each path from LightName or BackdropName and fills the
 * outputs in memory, without touching the disk. Lights and backdrops become marker models that
 * carry their values as JSON instead of a mesh, and Studio decodes the same models for its
 * pictures. A diorama without surroundings of its own gets the default names.
 */
#include "bake/dioramas/Surroundings.h"

#include "bake/dioramas/GltfWriter.h"
#include "engine/render/CubeMap.h"
#include "engine/render/Picture.h"
#include "game/data/DioramaItemData.h"

namespace kestrapine::bake {
namespace {

using content::Backdrop;
using content::Diorama;

// Both the material's JSON and the marker model take their colours from here, so the two agree.
Json GradientOf(const Backdrop& backdrop) {
  return {{"_ColorA", ToJson(backdrop[0].color)},
          {"_ColorB", ToJson(backdrop[1].color)},
          {"_ColorC", ToJson(backdrop[2].color)},
          {"_ColorD", ToJson(backdrop[3].color)}};
}

// The material goes under BackGround and the model under Background, which are separate folders
// wherever file names are case-sensitive.
void AddBackdrop(const std::string& name, const Backdrop& backdrop, Outputs& outputs) {
  Json material = GradientOf(backdrop);
  material["kind"] = "Backdrop";
  outputs["BackGround/mat/" + name + ".json"] = material.dump(1);
  outputs["Background/" + name + ".glb"] = BackdropModel(name, backdrop);
  // The puzzle asks for the default under the other spelling.
  if (name == DioramaItemData::DefaultBackground)
    outputs["BackGround/" + name + ".glb"] = BackdropModel(name, backdrop);
}

// Each face is a single pixel, since it has one colour. The faces stand in a row in the order of
// cube.faces, so face 2 is the pixel at x = 2.
std::string CubeMapPicture(const content::Lighting& lighting) {
  const CubeMap cube = CubeMap::Between(lighting.sky.color, lighting.horizon.color, lighting.ground.color);
  Picture picture({cube.faces.size(), 1});
  for (int face = 0; face < picture.Width(); ++face) picture.Set(face, 0, cube.faces[face]);
  return picture.ToPng();
}

Json Describe(const PostProcessSettings& settings) {
  return {{"exposure", ToJson(settings.exposure)},
          {"contrast", ToJson(settings.contrast)},
          {"saturation", ToJson(settings.saturation)},
          {"tint", ToJson(settings.tint)},
          {"vignette", ToJson(settings.vignette)},
          {"bloom", ToJson(settings.bloom)},
          {"bloomThreshold", ToJson(settings.bloomThreshold)}};
}

}  // namespace

// A diorama with the id pond and its own surroundings gives Light_pond. Those without share one
// name, and so the same output paths.
std::string LightName(const Diorama& diorama) {
  return diorama.hasOwnSurroundings ? "Light_" + diorama.id : DioramaItemData::DefaultLight;
}

std::string BackdropName(const Diorama& diorama) {
  return diorama.hasOwnSurroundings ? "Back_" + diorama.id : DioramaItemData::DefaultBackground;
}

std::string ReplacementBackdropName(const Diorama& diorama) {
  return BackdropName(diorama) + "_alt";
}

std::string CubeMapPath(const Diorama& diorama) {
  return "CubeMaps/" + LightName(diorama);
}

std::string PostProcessPath(const Diorama& diorama) {
  return "PostProcess/" + LightName(diorama);
}

std::string LightModel(const std::string& name, const content::Lighting& lighting) {
  // The angles are pitch, yaw and roll in that order: an elevation of 50 and a heading of 30 give
  // (50, 30, 0).
  const Json sun{{"euler", ToJson(Vec3(lighting.elevation, lighting.heading, 0))},
                 {"color", ToJson(lighting.sun.color)},
                 {"intensity", ToJson(lighting.intensity)},
                 {"sky", ToJson(lighting.sky.color)},
                 {"horizon", ToJson(lighting.horizon.color)},
                 {"ground", ToJson(lighting.ground.color)}};
  return GltfWriter::WriteMarker(name, {{"sun", sun}});
}

std::string BackdropModel(const std::string& name, const Backdrop& backdrop) {
  return GltfWriter::WriteMarker(name, {{"backdrop", GradientOf(backdrop)}});
}

// With the flag off, LightName and BackdropName return the default names and never look at the id.
// The lighting and backdrop are whatever a newly made Diorama holds.
Diorama DefaultSurroundings() {
  Diorama diorama("");
  diorama.hasOwnSurroundings = false;
  return diorama;
}

void AddSurroundings(const Diorama& diorama, Outputs& outputs) {
  outputs["Light/" + LightName(diorama) + ".glb"] = LightModel(LightName(diorama), diorama.lighting);
  outputs[CubeMapPath(diorama) + ".png"] = CubeMapPicture(diorama.lighting);
  outputs[PostProcessPath(diorama) + ".json"] = Describe(diorama.postProcess).dump(1);
  AddBackdrop(BackdropName(diorama), diorama.backdrop, outputs);
  // The replacement's name is the first backdrop's with _alt added, as in Back_pond_alt, so the
  // two never overwrite each other.
  if (diorama.replacementBackdrop)
    AddBackdrop(ReplacementBackdropName(diorama), *diorama.replacementBackdrop, outputs);
}

}  // namespace kestrapine::bake
