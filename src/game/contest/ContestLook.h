#pragma once

#include <string>

#include "game/ui/Theme.h"

namespace kestrapine {

class Label;
class Node;

/// The pieces that the contest screens share.
namespace ContestLook {

inline constexpr const char* TrophyPicture = "Image/UI/Icon/Shop/contest";
inline constexpr const char* HeartGlyph = "favorite";
inline constexpr const char* CommentGlyph = "chat_bubble";

/// For a name or a title, which its author may have made as long as they liked.
constexpr TextStyle PlayerLine(const TextStyle& style) {
  return style.Aligned(Align::Left).OneLine().ShrinkingTo(0.85f).WithEllipsis();
}

/// The resource of the medal or the badge of a rank.
std::string RankPicture(int rank);
/// Empty for a player whose level is not known.
std::string LevelText(int level);

/// An icon and a number, for a row. The label's parent holds both.
Label& AddCounter(Node& row, std::string name, const char* glyph, Color color);
/// A page that scrolls as a whole. Returns its column.
Node& AddPage(Node& pages, std::string name);

}  // namespace ContestLook

}  // namespace kestrapine
