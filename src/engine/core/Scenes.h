#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace kestrapine {

/// A scene being built off stage while the present one goes on.
struct SceneLoad {
  static constexpr float HeldProgress = 0.9f;

  /// 0 to 1; it stays at `HeldProgress` while activation is not allowed.
  float progress = 0;
  bool allowActivation = true;
};

/// The one scene on stage, and the nodes that outlast it.
class Scenes {
 public:
  /// The order of registration gives the index. `build` fills the scene's root while it is off stage.
  static void Register(std::string name, Node::Builder build);

  /// The scene replaces the present one at the end of this frame. Of several requests the last counts.
  static void Load(std::string_view name);
  static void Load(int index);
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

  /// The root of the present scene, named like it. Before the first load it is an empty scene.
  static Node& Root();
  /// The root of the nodes that are kept across scene loads.
  static Node& PersistentRoot();
  static void KeepAcrossScenes(Node& node);

  /// These look through the active nodes, the scene's first. They walk the tree: keep what they find.
  template <class T>
  static T* Find() {
    T* match = Root().GetInSubtree<T>();
    return match ? match : PersistentRoot().GetInSubtree<T>();
  }
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> matches = Root().GetAllInSubtree<T>();
    for (T* match : PersistentRoot().GetAllInSubtree<T>()) matches.push_back(match);
    return matches;
  }
  static Node* FindNamed(std::string_view name);
  static Node* FindTagged(std::string_view tag);

  /// Whether a scene took the stage.
  static bool AdvanceLoad();
  /// Destroys every node on stage, the kept ones too.
  static void UnloadAll();
};

}  // namespace kestrapine
