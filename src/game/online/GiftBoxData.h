#pragma once

#include <memory>
#include <string>

namespace kestrapine {

class Texture;

/// A gift from the server that the player has not received yet.
struct GiftBoxData {
  /// The `type` of a contest's award.
  static constexpr const char* ContestID = "contest";

  std::string ID;
  std::string type;
  /// For an award the contest's number and the rank; otherwise a reward box's id and perhaps a title.
  std::string arg1;
  std::string arg2;

  std::string Title() const;
  std::shared_ptr<Texture> Icon() const;
  std::string GetRewardBoxId() const;
};

}  // namespace kestrapine
