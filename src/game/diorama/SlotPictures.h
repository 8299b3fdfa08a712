#pragma once

namespace kestrapine {

/// The picture of a slot that has none: one that came in a save from another machine, or was never edited
/// here. It is taken as the editor takes it, once, and stored where the editor stores it.
struct SlotPictures {
  static constexpr int Side = 256;

  /// Whether the slot has items and no picture file.
  static bool IsMissing(int slotIndex);
  /// Takes the picture of a slot that is missing one. Gives whether the slot has a picture now.
  static bool Ensure(int slotIndex);
};

}  // namespace kestrapine
