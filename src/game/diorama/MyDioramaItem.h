#pragma once

#include <memory>

#include "game/models/DioramaObject.h"

namespace kestrapine {

class Model;
struct DioramaItemData;

/// One object placed in a player's diorama.
class MyDioramaItem : public DioramaObject {
 public:
  const DioramaItemData* Data = nullptr;

  /// Null when the item has no template.
  static MyDioramaItem* Create(const DioramaItemData& data, Node& parent);

  /// An effect's particles take the scale too.
  void SetScale(Vec3 scale);

 private:
  void Init(const DioramaItemData& data);

  /// Held so that further items of the kind share its meshes instead of reading the file again.
  std::shared_ptr<Model> source;
};

}  // namespace kestrapine
