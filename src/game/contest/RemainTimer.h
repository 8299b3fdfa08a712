#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace kestrapine {

class Label;

/// Counts down to a deadline, about once a second.
class RemainTimer : public Component {
 public:
  Ref<Label> remainTimeText;

  /// The deadline is in the device's zone. The time left is counted by the back end's clock once that has
  /// arrived, and by the device's until then.
  void SetTimer(DateTime deadline);

 protected:
  void OnFrame() override;

 private:
  void Refresh();

  DateTime finishedAt;
  float sinceRefresh = 0;
  bool isFinished = true;
};

}  // namespace kestrapine
