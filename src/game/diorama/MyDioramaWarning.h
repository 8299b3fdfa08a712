#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace kestrapine {

class MeshRenderer;
class MyDioramaItem;

/// A box round the selected object, which pulses while the object touches a wall.
class MyDioramaWarning : public Component {
 public:
  /// Adds it to the item, unseen.
  static MyDioramaWarning& Create(MyDioramaItem& item);

  void Highlight(bool highlight);
  bool IsPulsing() const { return warnSequence.IsActive(); }

 private:
  Tween FadeTo(float opacity);

  Ref<MeshRenderer> meshRenderer;
  Tween warnSequence;
};

}  // namespace kestrapine
