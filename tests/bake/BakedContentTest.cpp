/*
 * Checks the assets folder of the finished build, and runs the bake program itself only in the
 * first test. That test bakes into temporary folders and compares bytes; the others read the baked
 * records, tables and models straight from BakedFolder(), so a bake has to come before them. The
 * checks on dioramas start from the ids in content::Exhibit, and the last test hands altered
 * copies of the baked tables to FindTableFaults.
 */
#include <gmock/gmock.h>

#include "bake/dioramas/Catalogue.h"
#include "bake/dioramas/Importer.h"
#include "content/kit/Exhibit.h"
#include "engine/render/Model.h"
#include "tests/bake/BuildFolders.h"
#include "tests/bake/FolderContents.h"
#include "tests/support/ChildProcess.h"

namespace kestrapine::bake {
namespace {

using testing::Contains;
using testing::HasSubstr;

Json Baked(const std::string& file) {
  return Json::parse(ReadFile(BakedFolder() / file));
}

Vec3 VectorOf(const Json& json) {
  return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
}

std::string BakeInto(const TempFolder& folder) {
  const auto outcome = ChildProcess::Run(
      {ChildProcess::Built("kestrapine-bake"), "--root", RepositoryFolder(), "--assets", folder.Path()});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  return outcome.output;
}

TEST(BakedContent, IsTheSameEveryTimeAndIsNotRedone) {
  const TempFolder first, second;
  BakeInto(first);
  BakeInto(second);
  Outputs expected = ContentsOf(first);
  const Outputs again = ContentsOf(second);
  EXPECT_EQ(again.size(), expected.size());
  // On a path that the first folder lacks, operator[] adds an empty entry to expected, so the
  // sizes have to be compared before this loop.
  for (const auto& [path, bytes] : again) EXPECT_TRUE(bytes == expected[path]) << path;
  EXPECT_THAT(BakeInto(first), HasSubstr(": 0 steps run, 0 files written, 0 removed"));
}

TEST(BakedContent, EveryDioramaHasItsFilesAndName) {
  const auto expectFile = [](const std::string& file) {
    EXPECT_TRUE(std::filesystem::exists(BakedFolder() / file)) << file;
  };
  const std::string texts = ReadFile(BakedFolder() / "LocaleData.json");
  for (const std::string& id : content::Exhibit::Ids()) {
    const Json record = Baked(RecordFile(id));
    // The quotes around the key keep an id from matching a longer one that begins with it.
    EXPECT_NE(texts.find("\"diorama.name." + id + '"'), texts.npos) << id;
    expectFile("Image/UI/Icon/Diorama/" + id + ".png");
    expectFile(record["light"].get<std::string>() + ".glb");
    expectFile(record["background"].get<std::string>() + ".glb");
    expectFile(record["iblCubemap"].get<std::string>() + ".png");
    expectFile(record["renderSettings"].get<std::string>() + ".json");
    for (const Json& item : record["items"]) {
      // An item borrowed from another diorama names it here, and its prefab lies in that diorama's
      // folder; an empty name means this diorama's own folder.
      const std::string origin = item["originalDioramaId"];
      expectFile("Prefabs/" + (origin.empty() ? id : origin) + "/" + item["itemName"].get<std::string>() +
                 ".glb");
    }
  }
}

TEST(BakedContent, EveryCameraKeepsItsModelBetweenBarAndTray) {
  for (const std::string& id : content::Exhibit::Ids()) {
    const Json record = Baked(RecordFile(id));
    const auto model = Model::Decode(ReadFile(BakedFolder() / ModelFile(id)), id);
    const Quat toCamera = glm::inverse(FromEuler(VectorOf(record["cameraRotation"])));
    const Vec3 camera = VectorOf(record["cameraPosition"]);
    // The view is twice cameraSize high and 9/16 of that wide: at size 5 it measures 5.625 by 10,
    // so a point 2.8125 to the right of the camera lands on x = 1, the right edge.
    const Vec3 screen = Vec3(9.0f / 16, 1, 1) * (2 * record["cameraSize"].get<float>());
    // Starts at the middle of the view, which lies within the limits below, and grows over all
    // four turns, so one verdict covers them together.
    Bounds seen = Bounds::Around({0.5f, 0.5f, 1}, Vec3(0));
    for (float yaw : {0, 90, 180, 270}) {
      model->Root().SetEulerAngles({0, yaw, 0});
      for (Vec3 point : PointsOf(model->Root()))
        seen.Include(toCamera * (point - camera) / screen + Vec3(0.5f, 0.5f, 0));
    }
    EXPECT_TRUE(seen.min.x > 0.02f && seen.max.x < 0.98f && seen.min.y > 0.28f && seen.max.y < 0.9f &&
                seen.min.z > 0)
        << id;
    EXPECT_TRUE(seen.Size().x > 0.9f || seen.Size().y > 0.55f) << id << " is smaller than it could be";
  }
}

TEST(BakedContent, BrokenTablesAreRefused) {
  const Json sound = Baked("GameData.json");
  // Fatal, because a fault already in the baked tables could be mistaken for one planted below.
  ASSERT_THAT(FindTableFaults(sound), testing::IsEmpty());
  const std::vector<std::tuple<const char*, Json, const char*>> cases{
      {"/dioramaInfoList/2/requiredLevel", 40, "without a gap"},
      {"/dioramaInfoList/2/isComingSoon", true, "stands alone"},
      {"/dioramaInfoList/1/unlockPrice", 5, "level 1 lists 0055_VacationHomeWork first"},
      {"/dioramaInfoList/0/isBasic", false, "b0000_basic is basic"},
      {"/defaultMyDioramaItems/0", "b0000_basic/tray", "no row \"b0000_basic/tray\""},
      {"/rewardBoxList", Json::array(), "no row \"contestRankReward_10\""},
      {"/gradeInfoList", Json::array(), "no row \"Common\""},
      {"/categoryIcons/0", "Icon/Life", "categoryIcons"},
      {"/isShopMenuLocked", true, "isShopMenuLocked"},
  };
  for (const auto& [path, value, fault] : cases) {
    Json broken = sound;
    broken[Json::json_pointer(path)] = value;
    EXPECT_THAT(FindTableFaults(broken), Contains(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace kestrapine::bake
