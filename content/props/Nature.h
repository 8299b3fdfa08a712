#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

namespace kestrapine::content {

Shape Pine(float height, Paint needles = DarkLeaf);
/// A forked trunk under several clumps of leaves.
Shape LeafyTree(float height, Paint leaves = Leaf, int seed = 0, Paint bark = DarkWood);
/// One clump of leaves centred on the origin, lighter at the top.
Shape Foliage(float radius, Paint leaves, int seed = 0);
Shape Bush(float radius, Paint leaves = Leaf, int seed = 0);
Shape BerryBush(float radius, Paint leaves, Paint berries, int seed = 0);
/// A leaf that lies flat and points from the origin along +z.
Shape LeafBlade(float length, Paint paint = Leaf);
/// Faces upward, centred on the origin.
Shape Blossom(float radius, Paint petals, Paint heart = Gold, int petalCount = 5);
Shape Daisy(float height, Paint petals, Paint heart = Gold);
/// Three flowers in a tuft of grass.
Shape FlowerClump(Paint petals, Paint heart = Gold);
Shape Tuft(float height, Paint paint = Leaf);
Shape Mushroom(float height, Paint cap = Coral);
/// Cut off level at its foot.
Shape Boulder(float radius, Paint paint = Stone, int seed = 0);
/// A rock with two smaller ones against it.
Shape Rocks(float radius, Paint paint = Stone, int seed = 0);
Shape Stump(float radius, float height);
/// Lies along x.
Shape Log(float radius, float length);
Shape Flame(float height);

}  // namespace kestrapine::content
