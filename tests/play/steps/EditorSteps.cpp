/*
 * Builds save data for the editor's tests and works the editor as a player would, by taps, scrolls
 * and drags on named controls. The save builders touch no player, so a test can prepare slots
 * before one starts. The other steps act on the screen that the step before has left.
 */
#include "tests/play/steps/EditorSteps.h"

namespace kestrapine {
namespace {

Json Components(Vec3 vector) {
  return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

}  // namespace

Vec3 ToVec3(const Json& numbers) {
  return {numbers[0].get<float>(), numbers[1].get<float>(), numbers[2].get<float>()};
}

Json SavedItem(const std::string& key, Vec3 position) {
  return {{"key", key}, {"position", Components(position)}};
}

Json SavedSlot(Json items) {
  return {{"items", std::move(items)}};
}

// Counts an owned stack by its number and a placed item as one: two owned and one placed of a key
// give 3. The save must have both members, since a lookup in a const Json adds none.
std::map<std::string, int> ItemTotals(const Json& save) {
  std::map<std::string, int> totals;
  for (const auto& [key, count] : save["invenItems"].items()) totals[key] += count.get<int>();
  for (const Json& slot : save["myDioramas"]) {
    for (const Json& item : slot["items"]) ++totals[item["key"].get<std::string>()];
  }
  return totals;
}

void OpenEditor(Player& player) {
  player.Tap("myDioramasButton");
  player.Tap("editButton");
  player.Wait(1.1);
}

void ChooseSlot(Player& player, int index) {
  const std::string row = "slot" + std::to_string(index);
  player.Tap(row);
  player.Tap(row);
  player.WaitUntilGone("MyDioramaSlotPopup");
  player.Wait(1.1);
}

void TapInStore(Player& player, const std::string& dioramaID, const std::string& itemName) {
  player.ScrollTo("dioramaCategoryTabList", dioramaID);
  player.Tap(dioramaID);
  player.ScrollTo("shopItemList", itemName);
  player.Tap(itemName);
}

void BuyInStore(Player& player, const std::string& dioramaID, const std::string& itemName, int count) {
  TapInStore(player, dioramaID, itemName);
  // Starts from one, so a count of 3 presses twice, and a count below 1 still confirms a purchase.
  for (int more = 1; more < count; ++more) player.Tap("rightButton");
  player.Tap("confirmButton");
  player.WaitUntilGone("BuyItemPopup");
}

void Hold(Player& player, const std::string& button, Vec2 way) {
  const Vec2 start = player.WaitFor(button).Center();
  player.Drag(start, start + way);
  player.Wait(0.2);
}

void Deselect(Player& player) {
  player.TapAt(Sky(player));
}

Vec2 Sky(Player& player) {
  const Rect area = player.Look()["viewArea"].rect;
  return {area.x + 6, area.Max().y - 6};
}

Json ShownItem(Player& player, int index) {
  return player.Do("diorama")["items"].at(index);
}

}  // namespace kestrapine
