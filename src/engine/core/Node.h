#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Math.h"

namespace kestrapine {

/// A named place in space that owns its children and components.
///
/// A tree that hangs under no scene is off stage: it is never active in the hierarchy, so no hook runs
/// in it. Templates are such trees, and so is anything while it is being built.
class Node final : public Object {
 public:
  /// Fills an empty, off-stage node.
  using Builder = std::function<void(Node&)>;
  enum class Keep { WorldPose, LocalPose };
  enum class Search { ActiveOnly, InactiveToo };

  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  std::string tag;
  /// A new child starts on its parent's layer.
  int layer = Layers::Default;

  Node& AddChild(std::string childName);
  /// The child joins the hierarchy, and its hooks run, only when `build` has set all its fields.
  Node& AddChild(std::string childName, const Builder& build);
  /// Takes an off-stage tree as the last child, keeping its local pose.
  Node& Adopt(std::unique_ptr<Node> child);
  /// An off-stage copy of the subtree, in which references into the subtree point at the copies.
  std::unique_ptr<Node> Copy() const;
  Node& AddCopyOf(const Node& original) { return Adopt(original.Copy()); }

  /// Removes the node and its subtree at the end of the frame. Until then it stays visible and
  /// reachable, but gets no frame hooks.
  void Destroy();
  bool IsBeingDestroyed() const { return doomedInHierarchy; }

  /// The scene's root for a top-level node; null for a root.
  Node* Parent() const { return parent; }
  /// Only a node that has a parent can move to another.
  void SetParent(Node& newParent, Keep keep = Keep::WorldPose);
  /// The live list: copy it before a loop that adds or moves children.
  const std::vector<Node*>& Children() const { return children; }
  int SiblingIndex() const;
  /// An index out of range means the nearest end.
  void SetSiblingIndex(int index);
  /// A child by name, active or not; "A/B" goes deeper.
  Node* Find(std::string_view path) const;
  /// True of the node itself too.
  bool IsInside(const Node& ancestor) const;
  /// The names from below the root down to this node, joined by "/".
  std::string Path() const;
  /// This node and its descendants, each before its children.
  std::vector<Node*> Subtree(Search search = Search::InactiveToo);

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  /// On a node that is active in the hierarchy, `OnCreated` and `OnEnabled` run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
      static_cast<Component&>(*component).copier = [](const Component& original) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
      };
    }
    return static_cast<T&>(Attach(std::move(component)));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The first component that is a `T`, which may also be an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Looks on this node and then on its ancestors.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }

  /// Looks on this node, active or not, and then on its descendants.
  template <class T>
  T* GetInSubtree(Search search = Search::ActiveOnly) const {
    if (T* match = Get<T>()) return match;
    for (const Node* child : children) {
      if (!child->IsSearched(search)) continue;
      if (T* match = child->GetInSubtree<T>(search)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInSubtree(Search search = Search::ActiveOnly) const {
    std::vector<T*> matches;
    Collect(matches, search);
    return matches;
  }

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  /// Exact unless an ancestor is both turned and unevenly scaled.
  Vec3 Scale() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Right() const { return Rotation() * AxisRight; }
  Vec3 Up() const { return Rotation() * AxisUp; }
  Vec3 Forward() const { return Rotation() * AxisForward; }
  /// Swings the node, position and rotation, about a world axis through a world point.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// An axis of scale 0 reads as 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// How many nodes exist, on stage or off.
  static int Count();

 private:
  friend class Lifecycle;

  /// Copies the node alone, without children and components.
  Node(const Node& original);

  bool IsSearched(Search search) const { return active || search == Search::InactiveToo; }

  template <class T>
  void Collect(std::vector<T*>& matches, Search search) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const Node* child : children) {
      if (child->IsSearched(search)) child->Collect(matches, search);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  std::unique_ptr<Node> CopyTree() const;
  std::vector<const Object*> Objects() const;
  void EmptyReferences();
  /// Brings the inherited flags of the subtree up to date, and then runs the hooks that follow.
  void Refresh();
  void InheritFlags(std::vector<Ref<Component>>& affected);
  void InvalidateWorldMatrix();

  Node* parent = nullptr;
  /// Owned.
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;

  bool isStage = false;
  bool active = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  bool doomedInHierarchy = false;

  Vec3 localPosition{0};
  Quat localRotation = NoRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  mutable bool worldMatrixIsStale = true;
};

}  // namespace kestrapine
