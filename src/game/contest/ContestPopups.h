#pragma once

namespace kestrapine {

class Node;

/// The templates of the contest screen's dialogs.
namespace ContestPopups {

void Guide(Node& node);
/// Lists `GameData::ContestRewards`.
void Rewards(Node& node);
/// A `DialogPopup` with a `ContestRankIconUI` in it.
void Award(Node& node);

}  // namespace ContestPopups

}  // namespace kestrapine
