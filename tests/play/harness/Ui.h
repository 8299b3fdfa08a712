#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Rect.h"

namespace kestrapine {

using Json = nlohmann::ordered_json;

/// From the driver's [x, y, width, height].
Rect ToRect(const Json& numbers);

struct UiNode {
  struct Scroll {
    bool vertical;
    float offset;
    float maxOffset;
    bool moving;
  };

  explicit UiNode(const Json& entry);

  bool Has(const std::string& component) const;
  bool IsInside(const UiNode& other) const { return path.starts_with(other.path + "/"); }
  /// The middle of what can be seen of it.
  Vec2 Center() const { return rect.Intersection(clip).Center(); }

  std::string path;
  std::vector<std::string> components;
  Rect rect;
  Rect clip;
  bool visible;
  bool interactable;
  /// Of a toggle.
  bool on;
  /// Of a label.
  std::optional<std::string> text;
  bool overflow;
  bool missingGlyphs;
  bool ellipsis;
  float textScale;
  std::optional<Scroll> scroll;
};

/// The interface at one moment. Nodes are named by the end of their path, as for `tap`.
struct Ui {
  explicit Ui(const Json& answer);

  /// In drawing order, visible or not.
  std::vector<UiNode> All(const std::string& path) const;
  std::vector<UiNode> Visible(const std::string& path) const;
  bool Shows(const std::string& path) const { return !Visible(path).empty(); }
  /// Throws unless exactly one such node is visible.
  UiNode operator[](const std::string& path) const;

  /// Of the visible labels: all of them, or those on and below a node.
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(const std::string& path) const;
  /// One line for each visible label that overflows, has shrunk too far, lacks a glyph, or shows a key or an
  /// unfilled "{0}".
  std::vector<std::string> TextFaults() const;

  /// The visible controls and labels, for a failure's message.
  std::string Summary() const;

  std::string scene;
  std::vector<UiNode> nodes;
};

}  // namespace kestrapine
