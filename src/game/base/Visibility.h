/*
 * Shorthands for switching nodes on and off, directly or through a component.
 */
#pragma once

#include "engine/core/Node.h"

namespace kestrapine {

struct SceneObjectExtensions {
  static void Show(Node& node) { node.SetActive(true); }
  static void Hide(Node& node) { node.SetActive(false); }
};

// These switch the component's whole node, so its other components are affected too.
struct ComponentExtensions {
  static void Show(const Component& component) { SceneObjectExtensions::Show(component.GetNode()); }
  static void Hide(const Component& component) { SceneObjectExtensions::Hide(component.GetNode()); }
};

}  // namespace kestrapine
