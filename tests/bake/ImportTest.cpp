/*
 * Takes an outside model from file bytes to imported assets. Exported() builds a binary glTF file
 * in memory from one JSON document and a shared cube, with a JSON patch for each variation. The
 * fixture's Add() writes it to one temporary folder and imports it into another, which starts with
 * copies of two baked tables. The tests then look at the icon's pixels, the records and a prefab,
 * or at the error and the untouched folder.
 */
#include <gmock/gmock.h>

#include "bake/dioramas/Json.h"
#include "bake/dioramas/OutsideModel.h"
#include "bake/dioramas/View.h"
#include "engine/math/Bounds.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "tests/bake/BuildFolders.h"
#include "tests/bake/FolderContents.h"

namespace kestrapine::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// As a modelling tool exports it: no normals or vertex colours, and every mesh shares one unit cube.
/// Meshes 0 to 3 are grey, red, blue and green; mesh 4 is a yellow cube whose top is white.
constexpr const char* Document = R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "buffers": [{"byteLength": 132}],
  "bufferViews": [{"buffer": 0, "byteLength": 96}, {"buffer": 0, "byteOffset": 96, "byteLength": 36}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 8, "min": [-0.5, 0, -0.5], "max": [0.5, 1, 0.5]},
    {"bufferView": 1, "componentType": 5121, "type": "SCALAR", "count": 36},
    {"bufferView": 1, "componentType": 5121, "type": "SCALAR", "count": 30},
    {"bufferView": 1, "componentType": 5121, "type": "SCALAR", "count": 6, "byteOffset": 30}],
  "materials": [
    {"pbrMetallicRoughness": {"baseColorFactor": [0.2, 0.2, 0.2, 1]}},
    {"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}},
    {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 1, 1]}},
    {"pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1]}},
    {"pbrMetallicRoughness": {"baseColorFactor": [1, 1, 0, 1]}}, {}],
  "meshes": [
    {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]},
    {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 1}]},
    {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 2}]},
    {"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 3}]},
    {"primitives": [{"attributes": {"POSITION": 0}, "indices": 2, "material": 4},
                    {"attributes": {"POSITION": 0}, "indices": 3, "material": 5}]}],
  "nodes": [
    {"name": "Scene", "children": [1, 2, 3, 4, 5, 6]},
    {"name": "Ground", "mesh": 0, "translation": [0, -1, 0], "scale": [8, 1, 8]},
    {"name": "Red", "mesh": 1, "translation": [3, 0, 3]},
    {"name": "Blue", "mesh": 2, "translation": [-3, 0, -3]},
    {"name": "Box 1", "mesh": 4, "translation": [-3, 0, 2]},
    {"name": "Box 2", "mesh": 4, "translation": [-1, 0, 3]},
    {"name": "Tower", "translation": [3, 0, -3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [7]},
    {"name": "Shaft", "mesh": 3, "scale": [0.5, 2, 1], "children": [8]},
    {"name": "Top", "mesh": 3, "translation": [0, 1, 0], "scale": [1, 0.5, 1]}]})";

template <class T>
void Append(std::string& bytes, std::initializer_list<T> values) {
  bytes.append(reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T));
}

std::string Exported(const char* patch = "[]") {
  std::string cube;
  // The bits of the corner's number choose x, y and z: corner 5 is binary 101, so it lies at (0.5,
  // 0, 0.5). Eight corners of 12 bytes fill the 96 bytes of the first buffer view.
  for (int corner = 0; corner < 8; ++corner)
    Append<float>(cube, {(corner & 1) - 0.5f, (corner >> 1 & 1) * 1.0f, (corner >> 2) - 0.5f});
  // One byte per index, two triangles per side. The last six use corners 2, 3, 6 and 7, which have
  // y = 1, so the accessor with byte offset 30 picks out the top.
  Append<char>(cube, {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                      1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3});
  std::string json = Json::parse(Document).patch(Json::parse(patch)).dump();
  // A chunk of a binary glTF file has to end on a multiple of four, so 1001 bytes of JSON would
  // get three spaces. The cube's 132 bytes need no filling.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const std::uint32_t jsonSize = json.size(), cubeSize = cube.size();
  std::string bytes = "glTF";
  // The 28 bytes are the 12 of the file header, including the mark already written, and 8 for the
  // head of each of the two chunks.
  Append<std::uint32_t>(bytes, {2, 28 + jsonSize + cubeSize, jsonSize});
  bytes += "JSON" + json;
  Append<std::uint32_t>(bytes, {cubeSize});
  // The length is given because the zero byte belongs to the chunk's type and would end a plain C
  // string.
  return bytes + std::string("BIN\0", 4) + cube;
}

/// In shares of the picture, from its top left.
Vec2 MiddleOf(const Picture& picture, Vec3 hue) {
  Vec3 sum(0);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Color pixel = picture.At(x, y);
      // Half-covered edge pixels are left out, and z counts the matches. Yellow and white lie 1
      // apart, so a reach of 0.45 allows for shading without mixing them up.
      if (pixel.a == 1 && glm::distance(Vec3(pixel.r, pixel.g, pixel.b), hue) < 0.45f) sum += Vec3(x, y, 1);
    }
  }
  EXPECT_GT(sum.z, 100);
  return Vec2(sum) / sum.z / Vec2(picture.Size());
}

class Import : public testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so no test meets tables that another one has
  // changed.
  Import() {
    for (const char* file : {"GameData.json", "LocaleData.json"})
      std::filesystem::copy_file(BakedFolder() / file, assets / file);
  }

  void Add(const std::string& bytes) {
    WriteIfChanged(desktop / "Yard.glb", bytes);
    ImportOutsideModel(desktop / "Yard.glb", assets.Path());
  }
  Json Record(const std::string& file) const { return Json::parse(ReadFile(assets / file)); }

  TempFolder desktop;
  TempFolder assets;
};

TEST_F(Import, ShowsAToolsModelAsTheToolDid) {
  Add(Exported());
  const Picture icon = Picture::FromFileBytes(ReadFile(assets / "Image/UI/Icon/Diorama/Yard.png"));
  EXPECT_EQ(icon.At(0, 0).a, 0);
  // In the tool's right-handed space the camera stands at -x, +z, so +x, +z is on its right.
  EXPECT_GT(MiddleOf(icon, {1, 0, 0}).x, 0.75f);
  EXPECT_LT(MiddleOf(icon, {0, 0, 1}).x, 0.25f);
  // The Tower stands at +x, -z, the corner farthest from the camera, and therefore high in the
  // picture; the boxes stand on the near side, below the middle.
  EXPECT_LT(MiddleOf(icon, {0, 1, 0}).y, 0.35f);
  const Vec2 boxSides = MiddleOf(icon, {1, 1, 0}), boxTops = MiddleOf(icon, {1, 1, 1});
  EXPECT_GT(boxSides.y, 0.6f);
  EXPECT_LT(boxTops.y, boxSides.y);
}

TEST_F(Import, ListsItLastOfLevelOneWithUprightItems) {
  Add(Exported());
  const Json gameData = Record("GameData.json");
  std::string lastOfLevelOne;
  // Later rows overwrite earlier ones, so the last free row of level one remains.
  for (const Json& row : gameData["dioramaInfoList"]) {
    if (row["requiredLevel"] == 1 && row["unlockPrice"] == 0) lastOfLevelOne = row["ID"];
  }
  EXPECT_EQ(lastOfLevelOne, "Yard");
  EXPECT_EQ(Record("LocaleData.json")["stringList"].back()["stringKey"], "diorama.name.Yard");

  const Json record = Record("Data/Yard.json");
  std::vector<std::string> items;
  for (const Json& item : record["items"]) items.push_back(item["itemName"]);
  EXPECT_THAT(items, ElementsAre("Ground", "Red", "Blue", "Box", "Tower"));
  EXPECT_EQ(record["light"], "Light/Light_0000_defaultDay");

  const auto tower = Model::Decode(ReadFile(assets / "Prefabs/Yard/Tower.glb"), "Tower");
  // Turned this way the prefab stands upright. The Shaft is 2 high, and the Top reaches from 1 to
  // 1.5 in the Shaft's stretched space, which is 2 to 3 outside it. The expected x and z sizes are
  // those without the Tower's own quarter turn.
  tower->Root().SetEulerAngles({-90, 0, 0});
  Bounds bounds;
  for (Vec3 point : PointsOf(tower->Root())) bounds.Include(point);
  EXPECT_LT(glm::distance(bounds.min, Vec3(-0.25f, 0, -0.5f)), 1e-3f);
  EXPECT_LT(glm::distance(bounds.max, Vec3(0.25f, 3, 0.5f)), 1e-3f);

  EXPECT_THAT([&] { Add(Exported()); },
              ThrowsMessage<std::exception>(HasSubstr("already has a diorama Yard")));
}

TEST_F(Import, RefusesABrokenModelAndChangesNothing) {
  // In a JSON patch, add sets a member of an object whether or not it exists, so 2/name renames a
  // node and 0/scale gives one its first scale.
  const auto with = [](const std::string& path, const std::string& value) {
    return Exported((R"([{"op": "add", "path": "/nodes/)" + path + R"(", "value": )" + value + "}]").c_str());
  };
  // The node '-' becomes number 9 and goes to place 4 among the children, between Box 1 and Box 2,
  // which splits them over two tabs. Naming the last child '-' leaves nothing in tab 2. The hidden
  // Red reaches from -0.8 to -0.3, inside the Ground, which fills -1 to 0.
  const std::vector<std::pair<std::string, const char*>> cases{
      {Exported().substr(0, 900), "truncated"},
      {Exported(
           R"([{"op": "add", "path": "/nodes", "value": [{"name": "Scene", "children": [1]}, {"name": "Lamp"}]}])"),
       "'Yard' has no piece"},
      {Exported(R"([{"op": "add", "path": "/nodes/-", "value": {"name": "-"}},
                    {"op": "add", "path": "/nodes/0/children/4", "value": 9}])"),
       "'Box 2' is in another tab than 'Box 1'"},
      {with("6/name", R"("-")"), "tab 2 has no piece"},
      {with("2/name", R"("Red box")"), "'Red box': an item's name has no blanks"},
      {with("2/name", R"("../../GameData")"), "'../../GameData': an item needs a name"},
      {with("2/name", R"("sub_Red")"), "'sub_Red': a set needs pieces"},
      {with("5/scale", "[1, 2, 1]"), "'Box 2' differs from 'Box 1'"},
      {with("2/scale", "[0.05, 0.05, 0.05]"), "'Red' is too small"},
      {with("2", R"({"name": "Red", "mesh": 1, "translation": [0, -0.8, 0], "scale": [1, 0.5, 1]})"),
       "'Red' is hidden"},
      {with("0/scale", "[0, 0, 0]"), "'Yard' has no size"},
      {with("0/translation", "[9, 0, 0]"), "centred on the origin"},
  };
  // The folder is not renewed between cases, so each refusal has to leave it as it was for the
  // next one to start from the same state.
  const Outputs before = ContentsOf(assets);
  for (const auto& [bytes, fault] : cases) {
    EXPECT_THAT([&] { Add(bytes); }, ThrowsMessage<std::exception>(HasSubstr(fault)));
    EXPECT_TRUE(ContentsOf(assets) == before) << fault;
  }
}

}  // namespace
}  // namespace kestrapine::bake
