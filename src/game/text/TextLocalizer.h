#pragma once

#include <string>
#include <vector>

#include "game/text/LocalizedComponent.h"

namespace kestrapine {

class Label;

/// Keeps several labels filled, each from the key at its own position. An empty key leaves its label alone.
class TextLocalizer : public LocalizedComponent {
 public:
  std::vector<Ref<Label>> uiTexts;
  std::vector<std::string> keys{""};

 protected:
  void Refresh() override;

 private:
  void ReportMismatch() const;
};

}  // namespace kestrapine
