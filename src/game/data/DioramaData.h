#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"
#include "game/data/DioramaItemData.h"

namespace kestrapine {

/// Where one object of a diorama's model stands in the world.
struct DioramaTransformData {
  std::string itemName;
  Vec3 position{0};
  Quat rotation = NoRotation;
  Vec3 localScale{1};
};

/// A diorama's asset.
struct DioramaData {
  static constexpr const char* ResourceDirPath = "Data";
  /// An asset of this name is never in the game.
  static constexpr const char* SampleDiorama = "0000_sample";

  std::string ID;
  /// Resource paths; empty where the diorama has none.
  std::string light;
  std::string background;
  std::string renderSettings;
  std::string iblCubemap;
  /// In model order. The item table holds these very records.
  std::vector<std::shared_ptr<DioramaItemData>> items;
  std::vector<DioramaTransformData> transforms;
  float cameraSize = 9.5f;
  Vec3 cameraPosition{15, 13, 15};
  /// Euler angles.
  Vec3 cameraRotation{30, 225, 0};
  bool isSideView = false;

  /// The keys of the light and backdrop items.
  std::string LightName() const;
  std::string BackgroundName() const;

  /// Reads the asset of that id. Throws a `RecordFields::FieldError` when a field is damaged.
  static DioramaData Read(const std::string& id, const nlohmann::ordered_json& json);

  static void InitTable(const std::vector<DioramaData>& dioramas);
  /// Throws for an unknown id.
  static const DioramaData& Get(const std::string& id);
  static bool Contains(const std::string& id) { return Table.contains(id); }
  /// In ascending order.
  static std::vector<std::string> Keys();

 private:
  static std::map<std::string, DioramaData> Table;
};

}  // namespace kestrapine
