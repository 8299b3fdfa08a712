#pragma once

#include <string>

namespace kestrapine {
class Node;
}

namespace kestrapine::drive {

/// The names from below the scene's root down to the node, joined by "/". Active siblings of one name
/// are told apart as "cell#1", "cell#2".
std::string UiPath(const Node& node);

}  // namespace kestrapine::drive
