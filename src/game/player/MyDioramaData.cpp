/*
 * Converts a player's diorama to and from the JSON of a save and answers questions about its
 * items. Loading goes through small helpers that accept missing or mistyped values, so a damaged
 * node gives empty text or zero instead of an exception. The short keys written by ToDictionary
 * are the ones that both Load methods read, so they must change together.
 */
#include "game/player/MyDioramaData.h"

#include <nlohmann/json.hpp>

#include "game/base/Narrow.h"
#include "game/data/DioramaItemData.h"
#include "game/data/GameData.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"

namespace kestrapine {

namespace {

using Json = nlohmann::ordered_json;

Json ToDictionry(Vec3 vector) {
  return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

Json ToDictionry(Quat rotation) {
  return {{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}};
}

const Json& Child(const Json& node, const char* key) {
  // One shared null stands for every missing child. Lookups can then be chained without checks,
  // because find() on a value that is not an object also gives end().
  static const Json absent;
  const auto child = node.find(key);
  return child == node.end() ? absent : *child;
}

/// The database gives a list as an array, which may have gaps, or as children keyed "0", "1" and so on.
std::vector<const Json*> ListElements(const Json& node) {
  if (!node.is_structured()) return {};
  // Sorting by length and then by text puts number keys in numeric order: "2" has length 1 and
  // comes before "10" with length 2, though plain text order would reverse them.
  std::map<std::pair<std::size_t, std::string>, const Json*> byNumber;
  for (const auto& child : node.items()) {
    // Gaps are dropped, so an element's place in the result can differ from its key. The pointers
    // lead into the node, which must outlive them.
    if (!child.value().is_null()) byNumber[{child.key().size(), child.key()}] = &child.value();
  }
  std::vector<const Json*> elements;
  for (const auto& [key, element] : byNumber) elements.push_back(element);
  return elements;
}

std::string TextOf(const Json& value) {
  // A string is returned without quotes, while dump() would add them. The number 12 becomes "12",
  // and other kinds give empty text.
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? value.dump() : "";
}

double NumberOf(const Json& value) {
  return value.is_number() ? value.get<double>() : 0;
}

float ComponentOf(const Json& node, const char* key) {
  return Narrow<float>(NumberOf(Child(node, key)));
}

Vec3 VectorOf(const Json& node) {
  return {ComponentOf(node, "x"), ComponentOf(node, "y"), ComponentOf(node, "z")};
}

Quat RotationOf(const Json& node) {
  // The real part goes first here, although it is written last in the JSON. The other three parts
  // have the same keys as a vector.
  return {ComponentOf(node, "w"), VectorOf(node)};
}

}  // namespace

void MyDioramaItemData::Load(const Json& data) {
  // Each field is overwritten, so a missing component ends as 0 and not as the item's default.
  key = TextOf(Child(data, "k"));
  position = VectorOf(Child(data, "p"));
  rotation = RotationOf(Child(data, "r"));
  scale = VectorOf(Child(data, "s"));
}

std::string MyDioramaData::Title() const {
  // An unset title and an empty one both show the localised placeholder.
  return title && !title->empty() ? *title : Locale::Get("ui.my_diorama.notitle");
}

void MyDioramaData::InitDefaultItems() {
  // Appends to the items already there, giving each only its key and leaving the rest at the
  // defaults.
  for (const std::string& key : GameData::Instance().defaultMyDioramaItems) items.push_back({.key = key});
  // The check keeps a second call from adding another light to the inventory.
  if (!PlayData::HasInvenItem(DioramaItemData::DefaultLight))
    PlayData::AddInvenItem(DioramaItemData::DefaultLight, 1);
}

bool MyDioramaData::IsDefault() const {
  const std::vector<std::string>& keys = GameData::Instance().defaultMyDioramaItems;
  // Compares the keys in order and the number of items. Moving, turning or scaling a default item
  // does not count as a change, but reordering does.
  return std::equal(items.begin(), items.end(), keys.begin(), keys.end(),
                    [](const MyDioramaItemData& item, const std::string& key) { return item.key == key; });
}

int MyDioramaData::GetItemCount(const std::string& key) const {
  return std::count_if(items.begin(), items.end(),
                       [&key](const MyDioramaItemData& item) { return item.key == key; });
}

Json MyDioramaData::ToDictionary() const {
  Json placed = Json::array();
  for (const MyDioramaItemData& item : items) {
    placed.push_back({{"k", item.key},
                      {"p", ToDictionry(item.position)},
                      {"r", ToDictionry(item.rotation)},
                      {"s", ToDictionry(item.scale)}});
  }
  // An unset background is written as null. The title is not part of this record.
  return {{"lt", light},
          {"bg", background ? Json(*background) : Json()},
          {"i", std::move(placed)},
          {"c_s", cameraSize},
          {"c_p", ToDictionry(cameraPosition)},
          {"c_r", ToDictionry(cameraRotation)}};
}

void MyDioramaData::Load(const Json& data) {
  // Items are appended, so loading into a diorama that already has some keeps both sets.
  for (const Json* item : ListElements(Child(data, "i"))) items.emplace_back().Load(*item);
  light = TextOf(Child(data, "lt"));
  background = TextOf(Child(data, "bg"));

  // A save without a camera size keeps the present camera. Reading on would set its size, position
  // and rotation to zeros.
  if (Child(data, "c_s").is_null()) return;
  cameraSize = NumberOf(Child(data, "c_s"));
  cameraPosition = VectorOf(Child(data, "c_p"));
  cameraRotation = RotationOf(Child(data, "c_r"));
}

}  // namespace kestrapine
