#pragma once

namespace kestrapine {

class Node;

namespace SettingsView {

/// The template of `SettingsPopup`. It fits the shortest canvas without scrolling.
void Build(Node& node);
/// Opens the fonts of the languages' names, which are each in their own script, so that the first
/// settings need not.
void PrepareFonts();

}  // namespace SettingsView

}  // namespace kestrapine
