/*
 * Plays a finger by sending the driver `down`, `move` and `up`, each followed by one frame, and
 * builds drags, flicks and scrolling from these. `Tap` instead sends the driver's own `tap` and
 * repeats it until it is accepted. `ScrollTo` looks, measures and drags in a loop, with a fresh
 * look at the screen in each round. Distances are signed along the way the finger goes, so the
 * same formulas serve vertical and horizontal views.
 */
#include <algorithm>

#include <fmt/core.h>

#include "tests/play/harness/Player.h"
#include "tools/drive/PathEnding.h"

namespace kestrapine {
namespace {

constexpr int SwipeFrames = 8;
constexpr int RestingFrames = 20;
// Bounds the search in a list whose offset never gets to either end.
constexpr int MostScrolls = 400;
/// Of the view's length. More than half, so that a pager turns.
constexpr float ScrollShare = 0.6f;
/// In pixels: a drag has to pass the threshold before it moves anything.
constexpr float ShortestScroll = 40;

UiNode ScrollViewIn(const Ui& ui, const std::string& path) {
  const UiNode top = ui[path];
  for (const UiNode& node : ui.nodes) {
    if (node.scroll && node.visible && (node.path == top.path || node.IsInside(top))) return node;
  }
  throw std::runtime_error(fmt::format("\"{}\" holds no scroll view", path));
}

/// The way a finger goes to bring later content into view.
Vec2 Onwards(const UiNode& view) {
  // With y growing upwards, a vertical list moves on as the finger goes up, and a horizontal one
  // as it goes left.
  return view.scroll->vertical ? Vec2(0, 1) : Vec2(-1, 0);
}

Rect Viewport(const UiNode& view) {
  return view.rect.Intersection(view.clip);
}

float Length(const UiNode& view) {
  return std::abs(glm::dot(Viewport(view).Size(), Onwards(view)));
}

/// How far to scroll onwards for the node to be wholly in view, or to fill it; 0 when it is.
float DistanceTo(const UiNode& node, const UiNode& view) {
  // In a vertical viewport 400 high and centred at 500, a node 100 high at 300 is off by 200 with
  // a slack of 150, so the answer is 200. At 360 it is off by 140 and the answer is 0.
  const float offCenter = glm::dot(Viewport(view).Center() - node.rect.Center(), Onwards(view));
  const float slack = std::abs(glm::dot(Viewport(view).Size() - node.rect.Size(), Onwards(view))) / 2;
  return std::abs(offCenter) <= slack + 1 ? 0 : offCenter;
}

}  // namespace

void Player::Tap(const std::string& path) {
  std::string obstacle;
  const auto tapped = [&] {
    const Json answer =
        WaitFor(path).interactable ? Try("tap " + path) : Json{{"error", "it is not interactable"}};
    obstacle = answer.value("error", "");
    return obstacle.empty();
  };
  try {
    WaitUntil(fmt::format("a chance to tap \"{}\"", path), tapped, Patience / 2);
  } catch (const GameEnded&) {
    // `GameEnded` is a `runtime_error` too, so without this clause the next one would replace it
    // and lose its exit code.
    throw;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(error.what() + obstacle);
  }
}

void Player::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Player::Press(Vec2 point, int finger) {
  Do(fmt::format("down {} {} {}", finger, point.x, point.y));
  Step();
}

void Player::MoveTo(Vec2 point, int finger) {
  Do(fmt::format("move {} {} {}", finger, point.x, point.y));
  Step();
}

void Player::Release(int finger) {
  Do(fmt::format("up {}", finger));
  Step();
}

void Player::Drag(Vec2 from, Vec2 to) {
  Swipe(from, to);
  Step(RestingFrames);
  Release();
}

void Player::Flick(Vec2 from, Vec2 to) {
  Swipe(from, to);
  Release();
}

void Player::Swipe(Vec2 from, Vec2 to) {
  Press(from);
  // Starts at 1 because `Press` has already put the finger on `from`; the eighth step lands
  // exactly on `to`.
  for (int frame = 1; frame <= SwipeFrames; ++frame)
    MoveTo(Lerp(from, to, static_cast<float>(frame) / SwipeFrames));
}

UiNode Player::ScrollTo(const std::string& view, const std::string& path) {
  return ScrollTo(view, [&](const UiNode& node) { return drive::PathEndsIn(node.path, path); });
}

UiNode Player::ScrollTo(const std::string& viewPath, const std::function<bool(const UiNode&)>& isWanted) {
  WaitFor(viewPath);
  // While the node is nowhere, the search runs to the far end and then back to the start.
  bool reachedEnd = false;
  for (int scrolls = 0; scrolls < MostScrolls; ++scrolls) {
    WaitUntil("the list to rest", [&] { return !ScrollViewIn(Look(), viewPath).scroll->moving; });
    const Ui ui = Look();
    const UiNode view = ScrollViewIn(ui, viewPath);
    const auto wanted = std::find_if(ui.nodes.begin(), ui.nodes.end(), [&](const UiNode& node) {
      return node.IsInside(view) && isWanted(node);
    });
    reachedEnd = reachedEnd || view.scroll->offset >= view.scroll->maxOffset - 1;
    // With nothing found, the search gives up only back at the start. A list too short to scroll
    // is at both ends at once and stops in the first round.
    if (wanted == ui.nodes.end() && reachedEnd && view.scroll->offset <= 1) break;

    const float searchStep = reachedEnd ? -Length(view) : Length(view);
    const float distance = wanted == ui.nodes.end() ? searchStep : DistanceTo(*wanted, view);
    if (distance == 0) return *wanted;
    // In a view 500 long, a distance of 10 becomes 40 and one of 900 becomes 300. The share is
    // applied last, so the drag stays inside even a very short view.
    const float stride = std::min(std::max(std::abs(distance), ShortestScroll), Length(view) * ScrollShare);
    const Vec2 half = Onwards(view) * std::copysign(stride, distance) / 2.0f;
    Drag(view.Center() - half, view.Center() + half);
  }
  throw std::runtime_error(fmt::format("Scrolled through \"{}\" in vain. {}", viewPath, Look().Summary()));
}

}  // namespace kestrapine
