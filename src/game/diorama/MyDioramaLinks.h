#pragma once

#include <functional>

#include "engine/core/Callback.h"

namespace kestrapine {

class MyDiorama;
struct MyDioramaData;

/// What the player's-dioramas panel and the editor ask of the main scene, which fills it in.
struct MyDioramaLinks {
  /// Builds the record in the scene's one diorama.
  std::function<MyDiorama&(const MyDioramaData&)> loadMyDiorama;
  Callback<> clearMyDiorama;

  /// These switch the main screen's panel.
  Callback<> showCatalogue;
  Callback<> showMyDioramaMain;
  /// Opens the editor on a slot.
  Callback<int> showMyDiorama;
};

}  // namespace kestrapine
