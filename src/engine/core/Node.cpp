/*
 * Keeps a tree of nodes consistent: who owns whom, which nodes are active or doomed, and where
 * each stands in the world. A move goes through Detach and then Adopt, which marks cached matrices
 * stale and calls Refresh. Refresh first settles the inherited flags of the subtree and only then
 * lets components react. World matrices are computed when asked for and cached until a pose at or
 * above the node changes.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Lifecycle.h"

namespace kestrapine {
namespace {

int nodeCount = 0;

// (6, 5, 4) by (2, 0, 4) gives (3, 0, 1): a flattened axis yields 0 instead of infinity or NaN.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  return value;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {
  ++nodeCount;
}

// Parent and inherited flags keep their defaults, so the copy starts off stage, and a doomed
// original gives a copy that is not doomed.
Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      active(original.active),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale) {
  ++nodeCount;
}

Node::~Node() {
  for (Node* child : children) delete child;
  --nodeCount;
}

int Node::Count() {
  return nodeCount;
}

Node& Node::AddChild(std::string childName) {
  return AddChild(std::move(childName), nullptr);
}

Node& Node::AddChild(std::string childName, const Builder& build) {
  auto child = std::make_unique<Node>(std::move(childName));
  child->layer = layer;
  // The child has no parent yet, so it is inactive while the builder runs, and its layer is
  // already set for the builder to keep or replace.
  if (build) build(*child);
  return Adopt(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children.emplace_back(child.release());
  adopted.parent = this;
  adopted.InvalidateWorldMatrix();
  adopted.Refresh();
  return adopted;
}

// Needs a parent. The inherited flags stay as they were until Adopt refreshes them, so a move
// between two active parents reconciles no component.
std::unique_ptr<Node> Node::Detach() {
  std::erase(std::exchange(parent, nullptr)->children, this);
  return std::unique_ptr<Node>(this);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.node = this;
  attached.Reconcile();
  return attached;
}

std::unique_ptr<Node> Node::Copy() const {
  // Every copy's anchor is made first, so that a reference can lead to an object not copied yet.
  struct Forwarding {
    // The destructor clears the copies even when CopyTree throws; a leftover one would divert
    // later copies of a Ref away from the original.
    std::vector<const Object*> originals;
    ~Forwarding() {
      for (const Object* original : originals) original->anchor->copy = nullptr;
    }
  } const forwarding{Objects()};
  for (const Object* original : forwarding.originals) original->anchor->copy = std::make_shared<Anchor>();
  return CopyTree();
}

std::unique_ptr<Node> Node::CopyTree() const {
  std::unique_ptr<Node> copy(new Node(*this));
  for (const auto& component : components) {
    // It has an anchor waiting but gets no copy, so references to it inside the new tree read as
    // empty.
    if (component->doomed) continue;
    if (!component->copier) throw std::logic_error(ClassName(typeid(*component)) + " cannot be copied");
    copy->Attach(component->copier(*component));
  }
  for (const Node* child : children) {
    if (!child->doomed) copy->Adopt(child->CopyTree());
  }
  return copy;
}

std::vector<const Object*> Node::Objects() const {
  std::vector<const Object*> objects;
  for (std::vector<const Node*> open{this}; !open.empty();) {
    const Node* node = open.back();
    open.pop_back();
    objects.push_back(node);
    for (const auto& component : node->components) objects.push_back(component.get());
    open.insert(open.end(), node->children.begin(), node->children.end());
  }
  return objects;
}

void Node::EmptyReferences() {
  for (const Object* object : Objects()) object->anchor->target = nullptr;
}

// A root is left alone, and a second call does nothing. Refresh spreads only the doomed flag here:
// whether the nodes are active does not change, so no component is reconciled.
void Node::Destroy() {
  if (!parent || std::exchange(doomed, true)) return;
  Lifecycle::DestroyLater(*this);
  Refresh();
}

void Node::SetParent(Node& newParent, Keep keep) {
  if (!parent || newParent.IsInside(*this)) {
    throw std::logic_error("The node " + name + " cannot move under " + newParent.name);
  }
  // World values must be read before Detach cuts the old parent. A world scale of 6 under a new
  // parent of scale 2 becomes a local 3.
  if (keep == Keep::WorldPose) {
    localPosition = newParent.ToLocal(Position());
    localRotation = glm::normalize(glm::conjugate(newParent.Rotation()) * Rotation());
    localScale = DivideOrZero(Scale(), newParent.Scale());
  }
  newParent.Adopt(Detach());
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  return std::find(parent->children.begin(), parent->children.end(), this) - parent->children.begin();
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  std::vector<Node*>& siblings = parent->children;
  std::erase(siblings, this);
  // The index counts the siblings without this node: moving A to 2 in A B C D first leaves B C D,
  // then gives B C A D.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Node* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string Node::Path() const {
  return parent && !parent->isStage ? parent->Path() + "/" + name : name;
}

std::vector<Node*> Node::Subtree(Search search) {
  std::vector<Node*> nodes;
  for (std::vector<Node*> open{this}; !open.empty();) {
    Node* node = nodes.emplace_back(open.back());
    open.pop_back();
    // Pushed in reverse, so that the first child comes off the stack first.
    std::copy_if(node->children.rbegin(), node->children.rend(), std::back_inserter(open),
                 [search](const Node* child) { return child->IsSearched(search); });
  }
  return nodes;
}

void Node::SetActive(bool value) {
  if (std::exchange(active, value) != value) Refresh();
}

void Node::Refresh() {
  std::vector<Ref<Component>> affected;
  InheritFlags(affected);
  // Hooks may change the tree, so all flags are settled before this loop, and each component is
  // held by a Ref that reads as empty if it goes.
  for (const Ref<Component>& component : affected) {
    if (component) component->Reconcile();
  }
}

void Node::InheritFlags(std::vector<Ref<Component>>& affected) {
  const bool isActive = active && (parent ? parent->activeInHierarchy : isStage);
  const bool isDoomed = doomed || (parent && parent->doomedInHierarchy);
  // Inherited flags further down depend only on these two and on each node's own, so nothing below
  // needs an update.
  if (isActive == activeInHierarchy && isDoomed == doomedInHierarchy) return;
  if (isActive != activeInHierarchy) {
    for (const auto& component : components) affected.emplace_back(component.get());
  }
  activeInHierarchy = isActive;
  doomedInHierarchy = isDoomed;
  for (Node* child : children) child->InheritFlags(affected);
}

void Node::SetLocalPosition(Vec3 position) {
  localPosition = position;
  InvalidateWorldMatrix();
}

void Node::SetLocalRotation(Quat rotation) {
  // Normalising what is normal already would change the last bits of a stored rotation.
  const bool isNormal = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f;
  localRotation = isNormal ? rotation : glm::normalize(rotation);
  InvalidateWorldMatrix();
}

void Node::SetLocalScale(Vec3 scale) {
  localScale = scale;
  InvalidateWorldMatrix();
}

Quat Node::Rotation() const {
  return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Node::Scale() const {
  return parent ? parent->Scale() * localScale : localScale;
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // Half a turn about the vertical axis through (1, 0, 0) takes a node from (2, 0, 0) to the
  // origin.
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

const Mat4& Node::WorldMatrix() const {
  if (std::exchange(worldMatrixIsStale, false)) {
    Mat4 local = glm::scale(glm::mat4_cast(localRotation), localScale);
    local[3] = Vec4(localPosition, 1);
    // Asking the parent brings its matrix up to date as well. A fresh node thus has fresh
    // ancestors, which is what lets InvalidateWorldMatrix stop at a stale node.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
  }
  return worldMatrix;
}

// Undoes each ancestor's pose from the root inwards: position, then rotation, then scale. With
// position (1, 0, 0), scale 2 and no turn, (5, 0, 0) becomes (2, 0, 0).
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Node::InvalidateWorldMatrix() {
  // The descendants of a stale node are stale too.
  if (std::exchange(worldMatrixIsStale, true)) return;
  for (Node* child : children) child->InvalidateWorldMatrix();
}

}  // namespace kestrapine
