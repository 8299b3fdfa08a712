/*
 * Lists the members of each saved record once, so that writing and reading cannot drift apart. The
 * overload is chosen by the record's type, and the visitor gets references to the fields: it can
 * read those of a const record and fill those of a mutable one. A nested record or a list is
 * handed over whole, and the visitor has to go into it itself. The order of the calls is the order
 * of the text.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "game/player/SaveData.h"

// The save text's members, in their order, for both its writer and its reader. Each function hands a
// record's fields to `visit(name, field)`, and what is written only for information to
// `visit.Derived(name, function)`.

namespace kestrapine {

// Ignores const, so that one function serves both the writer's const record and the reader's
// mutable one.
template <class Record, class Type>
concept RecordOf = std::same_as<std::remove_const_t<Record>, Type>;

void VisitFields(RecordOf<Vec3> auto& vector, auto& visit) {
  visit("x", vector.x);
  visit("y", vector.y);
  visit("z", vector.z);
}

void VisitFields(RecordOf<Quat> auto& rotation, auto& visit) {
  visit("w", rotation.w);
  visit("x", rotation.x);
  visit("y", rotation.y);
  visit("z", rotation.z);
}

void VisitFields(RecordOf<PuzzleState> auto& puzzle, auto& visit) {
  // Worked out from `progress`, so there is no field for a reader to fill. The function runs only
  // if the visitor calls it.
  visit.Derived("IsComplete", [&] { return puzzle.IsComplete(); });
  visit("progress", puzzle.progress);
  visit("state", puzzle.state);
}

void VisitFields(RecordOf<MyDioramaItemData> auto& item, auto& visit) {
  visit.Derived("DefaultRotation", [] { return MyDioramaItemData::DefaultRotation; });
  visit("key", item.key);
  visit("position", item.position);
  visit("rotation", item.rotation);
  visit("scale", item.scale);
}

void VisitFields(RecordOf<MyDioramaData> auto& diorama, auto& visit) {
  // Differs from the field "title" only in its capital, so names must be matched with regard to
  // case.
  visit.Derived("Title", [&] { return diorama.Title(); });
  visit("index", diorama.index);
  visit("title", diorama.title);
  visit("items", diorama.items);
  visit("light", diorama.light);
  visit("background", diorama.background);
  visit("cameraSize", diorama.cameraSize);
  visit("cameraPosition", diorama.cameraPosition);
  visit("cameraRotation", diorama.cameraRotation);
}

void VisitFields(RecordOf<SaveData> auto& save, auto& visit) {
  visit("version", save.version);
  visit("createDate", save.createDate);
  visit("saveDate", save.saveDate);
  visit("lastAttendDate", save.lastAttendDate);
  visit("playingTime", save.playingTime);
  visit("uid", save.uid);
  visit("userName", save.userName);
  visit("userIcon", save.userIcon);
  visit("level", save.level);
  visit("coins", save.coins);
  visit("gems", save.gems);
  visit("hints", save.hints);
  visit("tutorialProgress", save.tutorialProgress);
  visit("tutorialFlags", save.tutorialFlags);
  visit("invenItems", save.invenItems);
  visit("items", save.items);
  visit("shopItems", save.shopItems);
  visit("puzzleState", save.puzzleState);
  visit("achievementProgress", save.achievementProgress);
  visit("completedAchievements", save.completedAchievements);
  visit("statistics", save.statistics);
  visit("myDioramas", save.myDioramas);
  visit("currentDioramaIndex", save.currentDioramaIndex);
  visit("rewardContest", save.rewardContest);
  visit("submittedContest", save.submittedContest);
  visit("rewardedReviews", save.rewardedReviews);
  visit("bgmOn", save.bgmOn);
  visit("sfxOn", save.sfxOn);
  visit("graphicSetting", save.graphicSetting);
  visit("useNotification", save.useNotification);
  visit("useVibration", save.useVibration);
  visit("reviewed", save.reviewed);
}

// Tells a list by its being able to grow by a default element, which a reader can then fill in
// place. Vectors and deques qualify; a `std::string` does not, so texts are not taken for lists.
template <class T>
concept SaveList = requires(T list) {
  list.emplace_back();
};

}  // namespace kestrapine
