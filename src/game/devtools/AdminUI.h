#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kestrapine {

class Button;

/// A scene's developer buttons: a column at the screen's right edge.
class AdminUI : public Component {
 public:
  void ShowAdmin(bool show);

 protected:
  /// A node for the component, empty until tools are added.
  static Node& AddColumn(Node& parent, std::string name);
  Button& AddTool(std::string name, std::string glyph);

  void OnEnabled() override;

 private:
  std::vector<Ref<Node>> visibleAdmins;
};

}  // namespace kestrapine
