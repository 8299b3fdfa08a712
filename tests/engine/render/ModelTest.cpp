/*
 * Builds a small binary glTF file in memory, decodes it with Model::Decode and checks the picture,
 * the components made from extras and the messages for damaged input. ToolExport gives the JSON, a
 * test may patch it, and Glb wraps it together with fixed vertex data. The offsets and counts in
 * ToolExport describe the arrays in Glb, so the two have to be changed together.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Model.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Water.h"
#include "tests/engine/render/RenderFixture.h"

namespace kestrapine {
namespace {

using Json = nlohmann::json;
using Models = RenderFixture;

// An array binds by reference without decaying to a pointer, so sizeof covers all its elements.
// The bytes are in the machine's order, which has to be little-endian for glTF.
template <class T>
std::string BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// As a modelling tool writes them: nested nodes, a shared mesh of two primitives, no normals or vertex
/// colours. Both triangles face +z; the red one reaches to +x, the green one to -x.
Json ToolExport() {
  // View 0 holds six vertices of 12 bytes, 72 in all, and the second triangle starts at byte 36.
  // The matrix is written column by column: it turns (x, y) into (-y - 3, x), a quarter turn and a
  // shift.
  return Json::parse(R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Scene", "children": [1, 2]},
              {"name": "Sign", "mesh": 0, "translation": [2, 0, 0]},
              {"name": "Group", "children": [3], "matrix": [0,1,0,0, -1,0,0,0, 0,0,1,0, -3,0,0,1]},
              {"name": "Turned", "mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 2, "material": 0},
                               {"attributes": {"POSITION": 1}, "material": 1}]}],
    "materials": [{"name": "Red", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}},
                  {"name": "Green", "emissiveFactor": [0, 0.214, 0]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 72}, {"buffer": 0, "byteOffset": 72, "byteLength": 8}],
    "buffers": [{"byteLength": 80}]
  })");
}

std::string Glb(const Json& json) {
  const float positions[] = {0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, -2, 0, 0};
  // The accessor reads three indices. The 9 fills the chunk up to a multiple of four bytes, and is
  // what a byteOffset of 2 brings into reach in the damage test.
  const std::uint16_t indices[] = {0, 1, 2, 9};
  const std::string data = BytesOf(positions) + BytesOf(indices);
  std::string text = json.dump();
  // Chunk lengths must be multiples of four, and JSON is padded with spaces: 1001 characters
  // become 1004.
  text.resize((text.size() + 3) / 4 * 4, ' ');
  // The explicit type makes each length four bytes wide where size_t may have eight. "BIN" needs
  // its length given, as its closing zero byte would otherwise be lost.
  const std::string chunks = BytesOf<std::uint32_t>(text.size()) + "JSON" + text +
                             BytesOf<std::uint32_t>(data.size()) + std::string("BIN\0", 4) + data;
  // The total length counts the 12 bytes of the header itself.
  return "glTF" + BytesOf<std::uint32_t>(2) + BytesOf<std::uint32_t>(12 + chunks.size()) + chunks;
}

// Gives "none" when decoding succeeds, which matches no expected fault, so damage that goes
// unnoticed fails the test.
std::string FaultOf(const std::string& bytes) {
  try {
    Model::Decode(bytes, "Sign");
    return "none";
  } catch (const std::exception& error) {
    return error.what();
  }
}

TEST_F(Models, ToolExportLooksAsItDidInTheTool) {
  const auto model = Model::Decode(Glb(ToolExport()), "Prefabs/Signs");
  Node& copy = Scenes::Root().AddCopyOf(model->Root());
  EXPECT_EQ(copy.name, "Signs");
  // Two nodes that name the same mesh have to share one object, also after the copy.
  EXPECT_EQ(copy.Find("Sign")->Get<MeshRenderer>()->mesh,
            copy.Find("Group/Turned")->Get<MeshRenderer>()->mesh);

  // The tool's front view, from +z, has +x on the right.
  camera.GetNode().SetPosition({0, 0, 10});
  camera.GetNode().SetEulerAngles({0, 180, 0});
  const Picture screen = Renderer::ReadScreen();
  // The view is 10 units across 160 pixels, so a unit is 16 pixels and the origin is at (80, 80).
  // The tool's (2.5, 0.5) is read at pixel (120, 72).
  const auto inTool = [&](float x, float y) { return screen.At(80 + 16 * x, 80 - 16 * y); };
  // With no sun in the scene the red triangle gets ambient light only, from face 4, which is +z.
  const Color red{Sunlight().ambient.faces[4].r, 0, 0};
  const Color green{0, 0.527f, 0};
  EXPECT_THAT(inTool(2.5f, 0.5f), LooksLike(red));
  EXPECT_THAT(inTool(1.5f, 0.5f), LooksLike(green));
  EXPECT_THAT(inTool(-3.5f, 0.5f), LooksLike(red));
  EXPECT_THAT(inTool(-3.5f, -0.5f), LooksLike(green));
}

TEST(Model, ExtrasMakeSunBackdropWaterAndParticles) {
  Json json = ToolExport();
  json["nodes"][0]["extras"] = Json::parse(R"({"sun": {"euler": [90, 0, 0], "sky": "#FF0000"}})");
  json["nodes"][1]["extras"] = Json::parse(R"({"active": false, "water": {"facetSize": 0.5}})");
  json["nodes"][2]["extras"] = Json::parse(R"({"backdrop": {"_ColorD": "#00FF00", "_LerpPointCD": 0.9},
                                               "particles": [{"shape": "Petal", "rate": 2}, {"burst": 3}]})");
  const auto model = Model::Decode(Glb(json), "Rig");
  const Node& root = model->Root();
  EXPECT_NEAR(root.Forward().y, -1, 1e-5f);
  EXPECT_EQ(root.Get<Sun>()->ambient.faces[2], Color::Hex(0xFF0000));

  const Node& pond = *root.Find("Sign");
  EXPECT_FALSE(pond.IsActive());
  EXPECT_TRUE(pond.Get<Water>());
  // The shared mesh has just two triangles, so 16 or more prove that facetSize cut it up.
  EXPECT_GE(pond.Get<MeshRenderer>()->mesh->TriangleCount(), 16);

  const Node& backdrop = *root.Find("Group");
  EXPECT_EQ(backdrop.layer, Layers::Background);
  EXPECT_EQ(backdrop.Get<MeshRenderer>()->material->gradient.At(1), Color::Hex(0x00FF00));
  const auto emitters = backdrop.GetAllInSubtree<ParticleEmitter>();
  ASSERT_EQ(emitters.size(), 2);
  EXPECT_EQ(emitters[0]->shape, ParticleShape::Petal);
}

TEST(Model, DamageIsRefusedByName) {
  struct Case {
    const char* field;
    const char* value;
    const char* fault;
  };
  // Each row overwrites or adds one value in a fresh export. The count is 2^64 - 1, whose size in
  // bytes overflows 64 bits; 1e300 fits a double but not a float; and an offset of 60 plus 72
  // bytes passes the buffer's 80.
  constexpr Case Cases[] = {
      {"/nodes/3/children", "[2]", "node \"Group\": it has two parents"},
      {"/nodes/0/children", "[7]", "there is no node 7"},
      {"/nodes/1/mesh", "4", "node \"Sign\": there is no mesh 4"},
      {"/nodes/1/translation", "[1e300, 0, 0]", "not finite"},
      {"/nodes/1/extras", R"({"sun": {"color": "yellow"}})", "color: \"yellow\" is not a colour"},
      {"/meshes/0/primitives/0/material", "5", "there is no material 5"},
      {"/accessors/0/count", "18446744073709551615", "reaches past the end"},
      {"/accessors/2/byteOffset", "2", "an index points past the last vertex"},
      {"/bufferViews/0/byteOffset", "60", "reaches past the end"},
      {"/buffers/0/uri", R"("/etc/passwd")", "not valid glTF"},
  };
  for (const Case& each : Cases) {
    Json json = ToolExport();
    json[Json::json_pointer(each.field)] = Json::parse(each.value);
    EXPECT_THAT(FaultOf(Glb(json)), testing::HasSubstr(each.fault)) << each.field;
  }
  const std::string whole = Glb(ToolExport());
  // Starts behind the four bytes of "glTF", without which the file is not recognisable. A step of
  // 7 lets the cuts fall at every position within a four-byte word.
  for (std::size_t length = 4; length < whole.size(); length += 7) {
    EXPECT_EQ(FaultOf(whole.substr(0, length)), "the file is truncated");
  }
}

}  // namespace
}  // namespace kestrapine
