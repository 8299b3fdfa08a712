/*
 * Gives each child of a stack its slot, one axis per call. Along `direction`, the preferred sizes
 * are added up and the difference to the room is shared out by weight; across it, each child is
 * sized by itself. Both end in `TakeSlot`, which stores the result in the child.
 */
#include "engine/ui/StackLayout.h"

#include <algorithm>

#include "engine/ui/UiRect.h"

namespace kestrapine {

void StackLayout::Arrange(Axis axis, UiRect& rect) {
  const float room = rect.Size()[axis] - padding.Total()[axis];
  if (axis == direction) {
    ArrangeAlong(room);
  } else {
    ArrangeAcross(axis, room);
  }
}

float StackLayout::ContentSize(Axis axis) {
  const std::vector<UiRect*> items = Items();
  // Three items have two gaps; the check for none keeps the unsigned count from wrapping below 0.
  float size = axis == direction && !items.empty() ? spacing * (items.size() - 1) : 0;
  for (UiRect* item : items) {
    const float preferred = item->PreferredSize(axis);
    size = axis == direction ? size + preferred : std::max(size, preferred);
  }
  return size + padding.Total()[axis];
}

void StackLayout::ArrangeAlong(float room) {
  struct Request {
    UiRect* item;
    float size;
    /// Its weights in sharing out spare room, and a shortage.
    float growth;
    float give;
  };
  std::vector<Request> requests;
  // The loop takes off a gap after every item, one more than there are, so one is added first.
  float spare = room + spacing;
  float totalGrowth = 0;
  float totalGive = 0;
  for (UiRect* item : Items()) {
    const Place place = item->GetPlace();
    const float size = item->PreferredSize(direction);
    // A fitted item's weight is its size, so a shortage shrinks all of those by the same share.
    requests.push_back({item, size, place.flex, place.fits[direction] ? size : 0});
    spare -= size + spacing;
    totalGrowth += requests.back().growth;
    totalGive += requests.back().give;
  }

  const float growthUnit = spare > 0 && totalGrowth > 0 ? spare / totalGrowth : 0;
  // Short by 30 with fitted sizes 20 and 40, the share is 0.5 and they get 10 and 20. The cap at 1
  // keeps sizes from going negative.
  const float giveShare = spare < 0 && totalGive > 0 ? std::min(-spare / totalGive, 1.0f) : 0;
  spare += giveShare * totalGive - growthUnit * totalGrowth;
  // A shortage that remains counts as 0, so the items overflow past the end and the start stays
  // put.
  float start = StartOf(direction, std::max(spare, 0.0f));
  for (const Request& request : requests) {
    const float size = request.size + request.growth * growthUnit - request.give * giveShare;
    request.item->TakeSlot(direction, start, size);
    start += size + spacing;
  }
}

void StackLayout::ArrangeAcross(Axis axis, float room) {
  for (UiRect* item : Items()) {
    float size = stretches ? room : item->PreferredSize(axis);
    if (item->GetPlace().fits[axis]) {
      size = std::min(size, room);
    } else if (size <= 0) {
      size = room;
    }
    item->TakeSlot(axis, StartOf(axis, room - size), size);
  }
}

}  // namespace kestrapine
