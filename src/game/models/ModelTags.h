#pragma once

#include <string_view>

/// What modellers write into the names of a model's nodes.
namespace kestrapine::ModelTags {

/// These two mark meshes that belong to an item but are neither part of its piece nor picked.
inline constexpr std::string_view WATER = "[water]";
inline constexpr std::string_view INCLUDE = "[include]";
/// The looks.
inline constexpr std::string_view TRANS = "[trans]";
inline constexpr std::string_view TRANS_REF = "[transRef]";
inline constexpr std::string_view EMISSIVE = "[emissive]";
/// Moves a node one place earlier among its siblings.
inline constexpr std::string_view REP = " 0";

/// The node tag of scenery, which is left out of bounds and pictures.
inline constexpr const char* IncludeObject = "IncludeObject";

}  // namespace kestrapine::ModelTags
