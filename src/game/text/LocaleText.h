#pragma once

#include <string>
#include <vector>

#include "game/text/LocalizedComponent.h"

namespace kestrapine {

class Label;

/// Keeps a label filled with a text in the current language: `node.Add<LocaleText>("ui.btn.ok")`.
class LocaleText : public LocalizedComponent {
 public:
  explicit LocaleText(std::string key = "", std::vector<std::string> parameters = {})
      : key(std::move(key)), parameters(std::move(parameters)) {}

  /// The label of the same node, unless another is set.
  Ref<Label> uiText;
  std::string key;
  std::vector<std::string> parameters;

  /// Changes the text of a label that may already be shown.
  void Set(std::string newKey, std::vector<std::string> newParameters = {});

 protected:
  void Refresh() override;
};

}  // namespace kestrapine
