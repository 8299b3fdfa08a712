#pragma once

#include <string>
#include <vector>

#include "bake/dioramas/Survey.h"
#include "bake/dioramas/View.h"

namespace kestrapine::bake {

int CountTriangles(const Node& node);

/// Each rule of the puzzle that the model breaks, with the node that breaks it.
std::vector<std::string> FindFaults(const Survey& survey, const View& puzzleView);

/// Each place where two colours fight over one surface. This spoils the look, but not the game.
std::vector<std::string> FindFlicker(const Survey& survey);

/// Throws a ContentError that lists the faults, if there are any.
void Refuse(const std::vector<std::string>& faults);

}  // namespace kestrapine::bake
