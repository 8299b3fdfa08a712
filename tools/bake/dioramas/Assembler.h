#pragma once

#include <memory>

#include "content/kit/Diorama.h"
#include "engine/core/Node.h"

namespace kestrapine::bake {

/// The model of a described diorama, its nodes named as the puzzle expects.
std::unique_ptr<Node> Assemble(const content::Diorama& diorama);

/// Gives a node one renderer for each finish of the shape, and a child for its water.
void Clothe(Node& node, const content::Shape& shape);

}  // namespace kestrapine::bake
