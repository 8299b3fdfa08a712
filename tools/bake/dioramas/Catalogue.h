#pragma once

#include <string>
#include <vector>

#include "bake/dioramas/Json.h"
#include "content/kit/Diorama.h"

namespace kestrapine::bake {

/// Adds the rows of the dioramas, their items and their replaceable pairs to the game's tables.
void AddCatalogue(Json& gameData, std::vector<const content::Diorama*> dioramas);

/// Lists an outside model as the last free diorama of its level.
void AddOutsideDiorama(Json& gameData, const content::Diorama& diorama,
                       const std::vector<std::string>& itemNames);

/// The rules of the catalogue and of the other tables that the game's settings break.
std::vector<std::string> FindTableFaults(const Json& gameData);

}  // namespace kestrapine::bake
