#pragma once

#include <map>

#include "tests/play/steps/MainSteps.h"

namespace kestrapine {

inline const std::string BasicBox = "b0000_basic/box001";
inline const std::string MediumPlate = "b0000_basic/plate_m";
inline constexpr float PlateTop = 0.9f;

Vec3 ToVec3(const Json& numbers);
/// An upright item as the save holds it.
Json SavedItem(const std::string& key, Vec3 position = Vec3(0));
/// A save's slot with those items.
Json SavedSlot(Json items);
/// For each item key, how many of it the save owns and places in all its slots together.
std::map<std::string, int> ItemTotals(const Json& save);

/// From the catalogue, on the main slot.
void OpenEditor(Player& player);
/// From the editor or the panel before it, once the chooser is open.
void ChooseSlot(Player& player, int index);

/// Turns the store to the item's diorama, and taps its cell.
void TapInStore(Player& player, const std::string& dioramaID, const std::string& itemName);
void BuyInStore(Player& player, const std::string& dioramaID, const std::string& itemName, int count = 1);

/// Drags one of the selected object's buttons.
void Hold(Player& player, const std::string& button, Vec2 way);
/// Taps the sky, which ends an edit.
void Deselect(Player& player);
/// A point of the screen with neither an object nor a control under it.
Vec2 Sky(Player& player);

/// As the driver's `diorama` describes it.
Json ShownItem(Player& player, int index);

}  // namespace kestrapine
