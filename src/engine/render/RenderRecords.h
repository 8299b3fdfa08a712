#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Reads the JSON of docs/assets.md, and throws at what does not fit. Include it from sources only.
namespace kestrapine {

struct Material;
class Node;
struct PostProcessSettings;

namespace RenderRecords {

/// Throws unless the text is an object.
nlohmann::json Parse(const std::string& text);

void Read(const nlohmann::json& record, Material& material);
void Read(const nlohmann::json& record, PostProcessSettings& settings);

/// Gives a model's node, which already has its meshes, what its extras ask for.
void ApplyExtras(const nlohmann::json& extras, Node& node);

}  // namespace RenderRecords
}  // namespace kestrapine
