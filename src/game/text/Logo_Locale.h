#pragma once

#include "engine/core/Component.h"

namespace kestrapine {

/// Shows the logo for the language at the time of its first frame.
class Logo_Locale : public Component {
 public:
  Ref<Node> logo_kr;
  Ref<Node> logo_en;

 protected:
  void OnFirstFrame() override;
};

}  // namespace kestrapine
