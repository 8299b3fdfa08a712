/*
 * Checks rays, sphere casts and trigger volumes against shapes whose hits can be worked out by
 * hand. Blocks are unit cubes that are scaled and placed in the scene, and most casts go straight
 * down from a height of 30. No frames are run: a cast must see a moved, disabled or destroyed
 * collider at once, and the contacts of trigger volumes are sent by an explicit call.
 */
#include <gtest/gtest.h>

#include "engine/core/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace kestrapine {
namespace {

const Ray Downwards{{0, 30, 0}, -AxisUp};

Node& AddBlock(Vec3 position, Vec3 scale = Vec3(1)) {
  Node& node = Scenes::Root().AddChild("block");
  node.SetPosition(position);
  node.SetLocalScale(scale);
  node.Add<MeshRenderer>(Mesh::Cube(), nullptr);
  node.Add<MeshCollider>();
  return node;
}

TEST(Physics, ARayStopsAtTheNearestLiveSurface) {
  Node& plate = AddBlock({0, 0, 0}, {10, 1, 10});
  // The negative scale turns the cube inside out, and its top at a height of 6 must stop the ray
  // all the same.
  Node& mirrored = AddBlock({0, 5, 0}, {-2, 2, 2});
  Node& box = Scenes::Root().AddChild("box");
  box.Add<BoxCollider>(Bounds::Around({0, 10, 0}, Vec3(4)));
  Node& around = AddBlock(Downwards.origin, Vec3(3));
  // The ray starts inside this block. As a trigger volume it does not stop rays, or it would be
  // the nearest hit.
  around.Add<TriggerVolume>();
  AddBlock({0, 40, 0});

  // The box is 4 high around a height of 10, so its top is at 12. Without it the ray goes on to 6,
  // a distance of 24.
  EXPECT_FLOAT_EQ(Physics::CastRay(Downwards).value().point.y, 12);
  box.Get<Collider>()->SetEnabled(false);
  EXPECT_FLOAT_EQ(Physics::CastRay(Downwards).value().distance, 24);
  mirrored.Destroy();
  EXPECT_EQ(Physics::CastRay(Downwards).value().node, &plate);
  // Scaled to nothing, the plate has no surface left to hit.
  plate.SetLocalScale(0);
  EXPECT_FALSE(Physics::CastRay(Downwards));
}

TEST(Physics, ARayNeverSlipsThroughTheSeamOfAFace) {
  Node& plate = AddBlock({0, 0, 0}, {17.3f, 17.3f, 1});
  for (int yaw = 0; yaw < 360; ++yaw) {
    // The tilt turns the side that is 1 thick upwards, so the surface lies at 0.5. The ray meets
    // the middle of the face, where its triangles join, at 360 different angles.
    plate.SetEulerAngles({-90, yaw, 0});
    ASSERT_NEAR(Physics::CastRay(Downwards).value().point.y, 0.5f, 1e-4f) << yaw;
  }
}

TEST(Physics, ASphereTouchesFacesEdgesAndCorners) {
  struct Case {
    Vec3 block;
    Vec3 point;
    float distance;
  };
  Node& block = AddBlock({0, 0, 0}, Vec3(2));
  // The top of the block is at 0 and the radius is 5. Over the face the centre stops at 5, after
  // 25. An edge 3 to the side lets it sink to 4, after 26, and a corner at (2.4, 3.2), which is 4
  // away, to 3, after 27.
  for (const Case& each : {Case{{0.5f, -1, 0}, {0, 0, 0}, 25}, Case{{4, -1, 0}, {3, 0, 0}, 26},
                           Case{{3.4f, -1, 4.2f}, {2.4f, 0, 3.2f}, 27}}) {
    block.SetPosition(each.block);
    const CastHit hit = Physics::CastSphere(Downwards, 5).value();
    EXPECT_NEAR(hit.distance, each.distance, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.point, each.point), 0, 1e-3f);
  }
  // The nearest corner is now at (3.6, 3.6), about 5.09 from the path of the centre, so the sphere
  // passes it. Its bounding box alone would still touch the block.
  block.SetPosition({4.6f, -1, 4.6f});
  EXPECT_FALSE(Physics::CastSphere(Downwards, 5));
}

TEST(TriggerVolume, TellsOfEntriesStaysAndExitsByTheTrueShape) {
  Node& wall = Scenes::Root().AddChild("wall");
  wall.SetLocalScale({1, 300, 4});
  TriggerVolume& volume = wall.Add<TriggerVolume>();
  std::string story;
  volume.onEnter.Connect(&wall, [&](Collider&) { story += "enter "; });
  volume.onStay.Connect(&wall, [&](Collider&) { story += "stay "; });
  volume.onExit.Connect(&wall, [&](Collider&) { story += "exit "; });

  // A slanted plank, whose box overlaps the wall at the first place though the plank does not.
  Node& plank = AddBlock({0, 0, 0}, {20, 0.1f, 0.1f});
  plank.SetEulerAngles({0, 45, 0});
  // The wall reaches 2 to either side in z. At 5 the slanted plank crosses its plane about 5 from
  // the middle and misses it, while at 2, 1 and 0 it passes through.
  for (const float x : {5, 2, 1, 5, 0}) {
    plank.SetPosition({x, 0, 0});
    TriggerVolume::SendContacts();
    story += "| ";
  }
  plank.Destroy();
  // The plank can no longer touch anything, yet the volume still has to tell of its exit.
  TriggerVolume::SendContacts();
  EXPECT_EQ(story, "| enter | stay | exit | enter | exit ");
}

}  // namespace
}  // namespace kestrapine
