/*
 * Turns one answer of the driver into a snapshot of the screen and answers questions about it. The
 * path lookups build on each other: `All` matches path endings, `Visible` drops what is hidden,
 * and `operator[]` insists on a single match. Nothing here asks the game again, so a snapshot does
 * not follow later frames.
 */
#include "tests/play/harness/Ui.h"

#include <algorithm>
#include <regex>

#include <fmt/core.h>

#include "tools/drive/PathEnding.h"

namespace kestrapine {
namespace {

constexpr float SmallestTextScale = 0.7f;

// Gives the first fault that applies, or null for none. The label must have a text, since the
// patterns read it unchecked.
const char* TextFault(const UiNode& label) {
  // Finds a bracketed key such as `[shop.title]` anywhere in the text, but `ui.close` only when it
  // is the whole text, so that ordinary sentences pass.
  static const std::regex key(R"(\[\w+(\.\w*)+\]|^(ui|error)(\.\w+)+$)");
  // Matches `{0}` and `{1:N0}`, with a single digit only.
  static const std::regex placeholder(R"(\{\d(:[^}]*)?\})");
  if (label.overflow) return "overflows";
  // A label with an ellipsis holds what a player wrote, which may be of any length.
  if (!label.ellipsis && label.textScale < SmallestTextScale) return "has shrunk too far";
  if (label.missingGlyphs) return "lacks a glyph";
  if (std::regex_search(*label.text, key)) return "shows a key";
  if (std::regex_search(*label.text, placeholder)) return "shows a placeholder";
  return nullptr;
}

}  // namespace

Rect ToRect(const Json& numbers) {
  return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

// Fields read with `at` are required and throw when they are missing; the others fall back to a
// default.
UiNode::UiNode(const Json& entry)
    : path(entry.at("path")),
      components(entry.at("components").get<std::vector<std::string>>()),
      rect(ToRect(entry.at("rect"))),
      clip(ToRect(entry.at("clip"))),
      visible(entry.at("visible")),
      interactable(entry.at("interactable")),
      on(entry.value("on", false)),
      overflow(entry.value("overflow", false)),
      missingGlyphs(entry.value("missingGlyphs", false)),
      ellipsis(entry.value("ellipsis", false)),
      textScale(entry.value("textScale", 1.0f)) {
  // A node without a text keeps an empty optional, which differs from a label whose text is empty.
  if (entry.contains("text")) text = entry["text"].get<std::string>();
  if (!entry.contains("scroll")) return;
  const Json& view = entry["scroll"];
  scroll = Scroll{view.at("vertical"), view.at("offset"), view.at("maxOffset"), view.at("moving")};
}

bool UiNode::Has(const std::string& component) const {
  return std::find(components.begin(), components.end(), component) != components.end();
}

Ui::Ui(const Json& answer) : scene(answer.at("scene")) {
  for (const Json& entry : answer.at("nodes")) nodes.emplace_back(entry);
}

std::vector<UiNode> Ui::All(const std::string& path) const {
  std::vector<UiNode> matches;
  std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(matches),
               [&](const UiNode& node) { return drive::PathEndsIn(node.path, path); });
  return matches;
}

std::vector<UiNode> Ui::Visible(const std::string& path) const {
  std::vector<UiNode> matches = All(path);
  std::erase_if(matches, [](const UiNode& node) { return !node.visible; });
  return matches;
}

UiNode Ui::operator[](const std::string& path) const {
  const std::vector<UiNode> matches = Visible(path);
  // The count in the message below tells a missing node, 0, from an ambiguous name, 2 or more.
  if (matches.size() == 1) return matches.front();
  throw std::runtime_error(
      fmt::format("{} visible nodes end in \"{}\". {}", matches.size(), path, Summary()));
}

std::vector<std::string> Ui::Texts() const {
  std::vector<std::string> texts;
  for (const UiNode& node : nodes) {
    if (node.visible && node.text) texts.push_back(*node.text);
  }
  return texts;
}

std::vector<std::string> Ui::Texts(const std::string& path) const {
  const UiNode top = (*this)[path];
  Ui part = *this;
  // `IsInside` compares up to a slash, so a sibling `card2` is not taken for a child of `card`.
  // The node itself is kept by the first comparison.
  std::erase_if(part.nodes, [&](const UiNode& node) { return node.path != top.path && !node.IsInside(top); });
  return part.Texts();
}

std::vector<std::string> Ui::TextFaults() const {
  std::vector<std::string> faults;
  for (const UiNode& node : nodes) {
    const char* fault = node.visible && node.text ? TextFault(node) : nullptr;
    if (fault) faults.push_back(fmt::format("{} {}: \"{}\"", node.path, fault, *node.text));
  }
  return faults;
}

std::string Ui::Summary() const {
  std::string summary = fmt::format("The scene \"{}\" shows:\n", scene);
  for (const UiNode& node : nodes) {
    // Nodes that only group or decorate are left out, which keeps a failure's message short.
    if (!node.visible || !(node.interactable || node.text)) continue;
    summary += fmt::format("  {}{}\n", node.path, node.text ? " \"" + *node.text + "\"" : "");
  }
  return summary;
}

}  // namespace kestrapine
