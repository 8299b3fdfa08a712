#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Scenes.h"
#include "engine/host/Engine.h"
#include "engine/input/InputQueue.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {

/// An offscreen engine on a data folder of its own, worked as a player would. Nodes go under
/// `Scenes::Root()`.
class EngineFixture : public testing::Test {
 protected:
  /// Folders left empty become empty temporary ones.
  explicit EngineFixture(EngineOptions options = {});

  /// Options for a test that needs the game's own assets.
  static EngineOptions WithBakedAssets();
  /// Puts a file into the temporary assets folder.
  void WriteAsset(const std::string& file, std::string_view bytes);

  void Step(int frames = 1);
  void Wait(double seconds);

  /// These run the frames that it takes for the game to see them.
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  void Tap(Vec2 point);
  /// Lets go while still moving, so a list glides on.
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void Type(const std::string& text);
  void PressKey(Key key);
  void Send(InputEvent event);

  TempFolder folder;
  Engine engine;
};

}  // namespace kestrapine
