#pragma once

namespace kestrapine {

class Camera;
class Node;

/// What every scene has: its cameras, the canvas for its screens, the popup layers, `PopupManager` and
/// `BackButtonHandler`. The members are listed in drawing order.
struct SceneScaffold {
  static constexpr const char* BackgroundCameraName = "BackgroundCamera";
  static constexpr const char* UICameraName = "UICamera";

  /// Tagged with its name. It clears the screen and sees only the background layer.
  Camera& backgroundCamera;
  /// Orthographic; it sees the default layer.
  Camera& mainCamera;
  /// Draws `canvas`.
  Camera& uiCamera;
  /// The whole screen.
  Node& canvas;
  /// The part of `canvas` clear of notches and system bars.
  Node& safeArea;

  /// Fills a scene's root; the scene then adds what is its own.
  static SceneScaffold Build(Node& root);
};

}  // namespace kestrapine
