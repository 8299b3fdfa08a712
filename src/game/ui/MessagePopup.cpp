/*
 * Runs a toast frame by frame: it fades in, counts the time it has been seen, fades out when its
 * closing is due and keeps its bubble off the places it must leave free. `Show` resets the clock,
 * the closing time and the watched screen, so `Close` and `GoWhenLeft` have to follow it, while
 * what `KeepClearOf` and `KeepClearOfArea` registered stays. `OnFrame` drives the rest and ends in
 * `StandClear`, which moves the bubble by rewriting the layout's alignment and top padding.
 */
#include "game/ui/MessagePopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

/// Between the bubble and what it keeps clear of, in canvas units.
constexpr float ClearGap = 24;
/// How close a bubble that has room nowhere else may come, and how little it may leave above and below its
/// text, in canvas units.
constexpr float TightGap = 8;
constexpr float TightPadding = 16;

// A stretch of screen height, with y growing upward, so `low` is the bottom edge.
struct Span {
  float low, high;
  float Length() const { return high - low; }
};

/// What is left of `room` once the spans are taken out of it.
std::vector<Span> FreeSpans(Span room, std::vector<Span> taken) {
  std::ranges::sort(taken, {}, &Span::low);
  std::vector<Span> free;
  float low = room.low;
  for (const Span& span : taken) {
    if (span.low > low) free.push_back({low, std::min(span.low, room.high)});
    // Spans may overlap or nest, so this edge only ever rises: a room of 0 to 100 without 20 to 40
    // and 30 to 60 leaves 0 to 20 and 60 to 100.
    low = std::max(low, span.high);
  }
  if (low < room.high) free.push_back({low, room.high});
  // Spans that lie above the room can leave pieces of negative length, which go here.
  std::erase_if(free, [](const Span& span) { return span.Length() <= 0; });
  return free;
}

}  // namespace

void MessagePopup::SetInteractable(bool value) {
  canvasGroup->blocksPointer = value;
  canvasGroup->interactable = value;
  // Holds off `Popup::Close` only; `ForceClose` goes straight to `Dismiss`, so a toast that takes
  // no input can still end itself.
  preventClose = !value;
}

void MessagePopup::Show(const std::string& message, Align childAlignment) {
  messageText->SetText(message);
  // Kept apart from the layout's own, which `StandClear` overwrites with `Top` while it still
  // needs to know the place asked for.
  alignment = layout->alignment = childAlignment;
  canvasGroup->alpha = 0;
  shownFor = 0;
  closeAt.reset();
  screen.reset();
  isGoing = false;
}

void MessagePopup::KeepClearOf(std::vector<Ref<Node>> nodes) {
  // Replaces the nodes of an earlier call, whereas `KeepClearOfArea` adds to its areas.
  clearOf = std::move(nodes);
}

void MessagePopup::KeepClearOfArea(std::function<Rect()> screenRect) {
  clearOfAreas.push_back(std::move(screenRect));
}

void MessagePopup::GoWhenLeft(Ref<Node> shownOn) {
  screen = std::move(shownOn);
}

void MessagePopup::Close(float delay) {
  closeAt = shownFor + delay;
}

void MessagePopup::ForceClose() {
  // Stops `OnFrame` from changing the alpha or the position while the popup closes.
  isGoing = true;
  Dismiss();
}

bool MessagePopup::IsCovered() const {
  const Node& node = GetNode();
  if (!node.Parent()) return false;
  const std::vector<Node*>& siblings = node.Parent()->Children();
  // The search starts at the toast itself, which the cast below rules out along with other toasts.
  const auto later = std::ranges::find(siblings, &node);
  return std::any_of(later, siblings.end(), [](const Node* sibling) {
    const auto* popup = sibling->Get<Popup>();
    return sibling->IsActive() && popup && !dynamic_cast<const MessagePopup*>(popup);
  });
}

void MessagePopup::OnCreated() {
  const Insets insets = Canvas::SafeInsets();
  layout->padding.top = std::trunc(insets.top);
  layout->padding.bottom = std::trunc(insets.bottom);
  Popup::OnCreated();
  SetInteractable(false);
  if (bubble) roomyPadding = bubble->Get<StackLayout>()->padding;
}

void MessagePopup::OnFrame() {
  if (isGoing) return;
  // The optional tells a toast that watches no screen from one whose screen has gone, as both
  // would otherwise be an empty reference.
  if (screen && (!*screen || !(*screen)->IsActiveInHierarchy())) return ForceClose();
  if (IsCovered()) {
    canvasGroup->alpha = 0;
    return;
  }
  shownFor += Time::Delta();
  float alpha = std::min(shownFor / FadeInDuration, 1.0f);
  if (closeAt) {
    const float fadedOut = (shownFor - *closeAt) / FadeInDuration;
    if (fadedOut >= 1) return ForceClose();
    // The smaller of the two fades counts: with a fade of 1 s, a toast told at 0.5 s to close
    // without delay still rises to 0.75 at 0.75 s and sinks from there.
    alpha = std::min(alpha, 1 - std::max(fadedOut, 0.0f));
  }
  canvasGroup->alpha = alpha;
  StandClear();
}

void MessagePopup::StandClear() {
  // Only nodes that have gone are dropped; inactive ones are passed over below and count again
  // once they are active.
  std::erase_if(clearOf, [](const Ref<Node>& node) { return !node; });
  if ((clearOf.empty() && clearOfAreas.empty()) || !bubble || !messageText) return;
  const float scale = Canvas::ScaleFactor();
  const Rect screen = UiRect::Of(*this).ScreenRect();
  const Rect box = UiRect::Of(*bubble).ScreenRect();
  const Rect frame = UiRect::Of(*bubble->Parent()).ScreenRect();
  // The room that the alignment's margins leave, in pixels.
  const float margin = frame.Max().y - box.Max().y;
  const Insets insets = Canvas::SafeInsets();
  const Span room{screen.y + insets.bottom * scale + margin, screen.Max().y - insets.top * scale - margin};
  std::vector<Span> taken;
  const auto take = [&](const Rect& rect) {
    taken.push_back({rect.y - ClearGap * scale, rect.Max().y + ClearGap * scale});
  };
  for (const Ref<Node>& node : clearOf) {
    if (node->IsActiveInHierarchy()) take(UiRect::Of(*node).ScreenRect());
  }
  // Kept without the areas, as the fallback for a bubble that has to reach over them.
  const std::vector<Span> clearOfNodes = FreeSpans(room, taken);
  for (const auto& area : clearOfAreas) take(area());
  const std::vector<Span> free = FreeSpans(room, taken);
  if (free.empty()) return;

  StackLayout& inner = *bubble->Get<StackLayout>();
  // As it stands with its full padding, closed up or not.
  const float roomy = roomyPadding.top + roomyPadding.bottom;
  // Judged by its closed-up height, the bubble would seem to fit, get its padding back and no
  // longer fit, changing from frame to frame. At scale 1, a box of 152 with 32 of padding instead
  // of 80 counts as 200.
  const float height = box.height + (roomy - inner.padding.top - inner.padding.bottom) * scale;
  const float wanted = alignment == Align::Top      ? room.high - height / 2
                       : alignment == Align::Bottom ? room.low + height / 2
                                                    : (room.low + room.high) / 2;
  const auto centreIn = [&](const Span& span) {
    // `std::clamp` needs a lower bound no higher than the upper one, so a span too short for the
    // bubble gives its middle instead.
    return span.Length() < height ? (span.low + span.high) / 2
                                  : std::clamp(wanted, span.low + height / 2, span.high - height / 2);
  };
  // The nearest span that holds the bubble, or else the largest.
  const auto isBetter = [&](const Span& one, const Span& other) {
    const bool fits = one.Length() >= height;
    if (fits != (other.Length() >= height)) return fits;
    return fits ? std::abs(centreIn(one) - wanted) < std::abs(centreIn(other) - wanted)
                : one.Length() > other.Length();
  };
  const Span& best = *std::ranges::min_element(free, isBetter);
  float middle = centreIn(best);
  // Where it fits nowhere, it closes up; failing that, it reaches over the areas rather than the nodes.
  const float tightHeight = height - (roomy - 2 * TightPadding) * scale;
  // Closing up saves padding and also narrows the gap on both sides. At scale 1, a height of 200
  // with 80 of padding closes up to 152: a span of 130 counts as 162 and will do, one of 100
  // counts as 132 and will not.
  const bool isTight =
      best.Length() < height && best.Length() + 2 * (ClearGap - TightGap) * scale >= tightHeight;
  const auto around = std::ranges::find_if(
      clearOfNodes, [&](const Span& span) { return span.low <= best.low && best.high <= span.high; });
  if (best.Length() < height && !isTight && around != clearOfNodes.end() && around->Length() >= height)
    middle = std::clamp(middle, around->low + height / 2, around->high - height / 2);
  // Set on each pass, so the full padding comes back as soon as there is room.
  inner.padding.top = isTight ? TightPadding : roomyPadding.top;
  inner.padding.bottom = isTight ? TightPadding : roomyPadding.bottom;
  const float top = middle + (isTight ? tightHeight : height) / 2;
  layout->alignment = Align::Top;
  // Back from pixels to canvas units, less the margin that the bubble already keeps from its
  // frame's top: with the screen's top at 2000, `top` at 1500, a margin of 20 and a scale of 2,
  // the padding is 240.
  layout->padding.top = std::max(0.0f, (screen.Max().y - top - margin) / scale);
}

}  // namespace kestrapine
