/*
 * Holds one replaceable scene tree and one persistent tree, and swaps the first in steps. A load
 * call only stores a request; AdvanceLoad later builds its tree off stage, retires the old scene
 * once activation is allowed, and puts the new one on stage. Everything shares the single Stage,
 * whose two roots are created when first asked for.
 */
#include "engine/core/Scenes.h"

#include <algorithm>
#include <optional>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace kestrapine {
namespace {

struct Definition {
  std::string name;
  Node::Builder build;
};

// `built` stays empty until the scene's builder is due, which is how AdvanceLoad tells a new
// request from one that waits for activation. `load` is shared with the caller of LoadAsync.
struct Request {
  Definition scene;
  bool isImmediate = false;
  std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
  std::unique_ptr<Node> built;
};

struct Stage {
  std::vector<Definition> definitions;
  std::optional<Request> request;
  std::unique_ptr<Node> scene;
  std::unique_ptr<Node> persistent;
};

/// Never destroyed: components must not outlive the statics that they rely on, so the host unloads them.
Stage& TheStage() {
  static Stage* const stage = new Stage;
  return *stage;
}

Node& RootIn(std::unique_ptr<Node>& slot, const char* name) {
  // The slot is filled before the node goes on stage, so anything run by that step finds this root
  // instead of creating a second one.
  if (!slot) Lifecycle::PutOnStage(*(slot = std::make_unique<Node>(name)));
  return *slot;
}

void Unload(std::unique_ptr<Node>& slot) {
  if (slot) Lifecycle::Retire(*slot);
  slot.reset();
}

std::shared_ptr<SceneLoad> RequestScene(std::string_view name, bool isImmediate) {
  for (const Definition& scene : TheStage().definitions) {
    // This replaces a pending request together with any tree already built for it.
    if (scene.name == name) return TheStage().request.emplace(scene, isImmediate).load;
  }
  throw std::invalid_argument(fmt::format("There is no scene named {}", name));
}

Node* FindNode(std::string Node::*field, std::string_view value) {
  for (Node* root : {&Scenes::Root(), &Scenes::PersistentRoot()}) {
    for (Node* node : root->Subtree(Node::Search::ActiveOnly)) {
      if (node != root && node->*field == value) return node;
    }
  }
  return nullptr;
}

}  // namespace

void Scenes::Register(std::string name, Node::Builder build) {
  TheStage().definitions.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(std::string_view name) {
  RequestScene(name, true);
}

void Scenes::Load(int index) {
  Load(TheStage().definitions.at(index).name);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  return RequestScene(name, false);
}

Node& Scenes::Root() {
  return RootIn(TheStage().scene, "Empty");
}

Node& Scenes::PersistentRoot() {
  return RootIn(TheStage().persistent, "Persistent");
}

void Scenes::KeepAcrossScenes(Node& node) {
  node.SetParent(PersistentRoot());
}

Node* Scenes::FindNamed(std::string_view name) {
  return FindNode(&Node::name, name);
}

Node* Scenes::FindTagged(std::string_view tag) {
  return FindNode(&Node::tag, tag);
}

bool Scenes::AdvanceLoad() {
  Stage& stage = TheStage();
  if (!stage.request) return false;
  if (Request& request = *stage.request; !request.built) {
    request.built = std::make_unique<Node>(request.scene.name);
    LogExceptions([&request] { request.scene.build(*request.built); });
    request.load->progress = SceneLoad::HeldProgress;
    // Building and activating are the two costly steps: they get a frame each.
    if (!request.isImmediate) return false;
  }
  if (!stage.request->load->allowActivation) return false;

  // The request is taken out before any node is retired or activated, so a load asked for during
  // those steps is stored as a new request and kept for a later call.
  Request request = *std::exchange(stage.request, std::nullopt);
  Unload(stage.scene);
  stage.scene = std::move(request.built);
  request.load->progress = 1;
  Lifecycle::PutOnStage(*stage.scene);
  return true;
}

void Scenes::UnloadAll() {
  Unload(TheStage().scene);
  Unload(TheStage().persistent);
  TheStage().request.reset();
}

}  // namespace kestrapine
