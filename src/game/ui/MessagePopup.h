#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Place.h"
#include "game/ui/Popup.h"

namespace kestrapine {

class UiGroup;
class StackLayout;
enum class Align;

/// A toast. Taps pass through it and the back key does not close it, until it is made interactable.
///
/// While a later popup that is no toast stands over it, it is hidden and its time stands still.
class MessagePopup : public Popup {
 public:
  Ref<UiGroup> canvasGroup;
  Ref<Label> messageText;
  Ref<StackLayout> layout;
  Ref<Node> bubble;
  /// Of the fade out too.
  float FadeInDuration = 1;

  void SetInteractable(bool value);
  void Show(const std::string& message, Align childAlignment);
  /// Moves the bubble up or down, as little as it can from where its alignment puts it, so that it covers
  /// none of these nodes. A node that has gone, or is inactive, no longer counts.
  void KeepClearOf(std::vector<Ref<Node>> nodes);
  /// The same for a part of the screen that no node stands for, such as the picture of a model: the
  /// function gives its rectangle in pixels, as it is at each frame. Where the bubble cannot keep clear of
  /// everything, it gives way over these areas, and never over the nodes.
  void KeepClearOfArea(std::function<Rect()> screenRect);
  /// Goes at once when the screen it speaks of is hidden or has gone.
  void GoWhenLeft(Ref<Node> screen);

  using Popup::Close;
  /// Fades out after `delay` seconds of being seen and then goes, interactable or not.
  void Close(float delay);
  void ForceClose();
  /// Whether a later popup stands over it.
  bool IsCovered() const;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void StandClear();

  Align alignment{};
  std::vector<Ref<Node>> clearOf;
  std::vector<std::function<Rect()>> clearOfAreas;
  std::optional<Ref<Node>> screen;
  /// The bubble's, as its template made it.
  Insets roomyPadding;
  /// Seconds seen, and when the fade out begins on that clock.
  float shownFor = 0;
  std::optional<float> closeAt;
  bool isGoing = false;
};

}  // namespace kestrapine
