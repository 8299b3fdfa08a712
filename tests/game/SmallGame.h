#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tests/engine/core/Frames.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {

/// A small catalogue and a few texts in folders of their own, with no host. The clock stands at
/// 03/14/2024 09:26:53 in a zone two hours ahead of UTC.
class SmallGame : public testing::Test {
 protected:
  SmallGame();
  ~SmallGame() override;

  /// Builds the tables and loads the save.
  void Start();

  void WriteAsset(const std::string& file, std::string_view bytes);
  static void Configure(const std::function<void(ApplicationSettings&)>& change);
  static void SetClock(const std::string& localTime);

  TempFolder folder;
  /// For callbacks.
  Object owner;
};

}  // namespace kestrapine
