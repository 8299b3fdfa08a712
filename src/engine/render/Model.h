#pragma once

#include <array>
#include <memory>
#include <string>

namespace kestrapine {

class Node;

/// A glTF file as a template: `parent.AddCopyOf(model->Root())`. Copies keep their meshes and materials
/// alive themselves. docs/assets.md says how the file is read. Needs no renderer.
class Model {
 public:
  static constexpr std::array Extensions{".glb"};

  explicit Model(std::unique_ptr<Node> root);
  ~Model();

  /// The root is named like the last part of `path`. Throws with a message that names the fault.
  static std::shared_ptr<Model> Decode(const std::string& bytes, const std::string& path);

  /// Off stage.
  Node& Root() const { return *root; }

 private:
  std::unique_ptr<Node> root;
};

}  // namespace kestrapine
