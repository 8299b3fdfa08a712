#pragma once

namespace kestrapine {

class Node;

namespace SettingsView {

/// The template of `SettingsPopup`. It fits the shortest canvas without scrolling.
void Build(Node& node);

}  // namespace SettingsView

}  // namespace kestrapine
