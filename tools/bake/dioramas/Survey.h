#pragma once

#include <string>
#include <vector>

#include "content/kit/Diorama.h"
#include "engine/core/Node.h"

namespace kestrapine::bake {

/// A model's top-level objects as the puzzle will understand them.
struct Survey {
  static constexpr const char* SetPrefix = "sub_";
  static constexpr const char* TabBreak = "-";

  struct Object {
    const Node* node;
    std::string itemName;
    int tab = 0;
    bool isSet = false;
    /// False for an effect, and for what the player has yet to earn.
    bool isPiece = true;
    /// Which of a replaceable pair is left out of pictures.
    bool isReplacement = false;

    std::vector<const Node*> SubPieces() const;
  };

  /// `diorama` says which items are optional.
  Survey(const Node& model, const content::Diorama& diorama);

  /// The first object of each item, in model order.
  std::vector<Object> Items() const;

  const Node& model;
  std::vector<Object> objects;
};

}  // namespace kestrapine::bake
