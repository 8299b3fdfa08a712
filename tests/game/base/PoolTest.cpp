/*
 * Takes instances from a pool limited to two and gives one back with a delay, in two visits to the
 * same scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "game/base/Pool.h"
#include "game/base/PoolManager.h"
#include "tests/engine/core/Frames.h"

namespace kestrapine {
namespace {

TEST(Pool, ReusesItsInstancesUpToItsLimitInEveryScene) {
  // The registered function shares ownership of the prefab, which therefore outlives both visits.
  Scenes::Register("Stage", [prefab = std::make_shared<Node>("Spark")](Node& root) {
    auto& pool = root.AddChild("Pool").Add<Util::Pool>();
    pool.prefab = prefab;
    pool.preLoad = 1;
    pool.limit = true;
    pool.maxCount = 2;
  });
  for (int visit = 0; visit < 2; ++visit) {
    Scenes::Load("Stage");
    RunFrames();
    Util::Pool& pool = *Scenes::Find<Util::Pool>();
    Node& first = *pool.Spawn(Vec3(1), NoRotation);
    EXPECT_EQ(pool.Spawn(Vec3(2), NoRotation)->name, "Spark002");
    // The return is delayed by 1: after 58 frames both instances still count as in use and a spawn
    // gives null, while four frames later the same node is handed out again.
    Util::PoolManager::Despawn(first, 1);
    RunFrames(58);
    EXPECT_EQ(pool.Spawn(Vec3(3), NoRotation), nullptr);
    RunFrames(4);
    EXPECT_EQ(pool.Spawn(Vec3(3), NoRotation), &first);
  }
  EXPECT_EQ(Log::Count(Log::Level::Error), 0);
}

}  // namespace
}  // namespace kestrapine
