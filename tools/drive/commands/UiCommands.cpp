/*
 * Lets a script see the interface and tap it. "ui" describes every element, "controls" lists those
 * a finger would reach at their centre, and "tap" finds one control by the end of its path and
 * presses it through the input queue. All three start from a fresh layout, and the last two ask
 * the pointer code what lies at a point, so that a covered control is not taken for a reachable
 * one.
 */
#include <fmt/format.h>

#include "drive/Command.h"
#include "drive/PathEnding.h"
#include "drive/UiPath.h"
#include "engine/core/Scenes.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"

namespace kestrapine::drive {
namespace {

/// Out of the way of the fingers that scripts number themselves.
constexpr int TappingFinger = 1'000'000'000;

std::vector<UiElement> Elements() {
  // Elements are read after the layout is brought up to date, or their rects could lag behind
  // changes made since.
  Canvases::UpdateLayout();
  return Canvases::Elements();
}

// Handlers decide this, not the Control component. A node that only handles drags is no control,
// so "tap" does not find it.
bool IsControl(const Node& node) {
  return node.Get<ClickHandler>() || node.Get<PressHandler>();
}

bool IsInteractable(const Node& node) {
  // A Control component has the final say. Nodes without one need a click, press or drag handler
  // and a group that allows interaction.
  if (const Control* control = node.Get<Control>()) return control->IsEnabled() && control->IsInteractable();
  return (IsControl(node) || node.Get<DragHandler>()) && UiGroup::AllowsInteraction(node);
}

// A label that is disabled or fully transparent shows nothing, so it counts as hidden. One that is
// also a control is exempt, since it can be pressed even without visible text.
bool IsVisible(const UiElement& element) {
  const Label* label = element.node->Get<Label>();
  return element.IsVisible() &&
         (!label || IsControl(*element.node) || (label->IsEnabled() && label->color.a > 0));
}

Json ComponentNames(const Node& node) {
  Json names = Json::array();
  for (const auto& component : node.Components()) names.push_back(ClassName(typeid(*component)));
  return names;
}

Json Describe(const UiElement& element) {
  const Node& node = *element.node;
  Json entry{{"path", UiPath(node)},          {"components", ComponentNames(node)},
             {"rect", ToJson(element.rect)},  {"clip", ToJson(element.clip)},
             {"visible", IsVisible(element)}, {"interactable", IsInteractable(node)}};
  if (Label* label = node.Get<Label>()) {
    entry["text"] = label->Text();
    entry["overflow"] = label->Overflows();
    entry["ellipsis"] = label->style.ellipsis;
    // Shows how far the text was shrunk to fit: a style size of 40 shown at 30 gives 0.75.
    entry["textScale"] = label->ShownSize() / label->style.size;
    entry["missingGlyphs"] = label->HasMissingGlyphs();
  }
  if (const Toggle* toggle = node.Get<Toggle>()) entry["on"] = toggle->IsOn();
  if (const ScrollView* view = node.Get<ScrollView>()) {
    entry["scroll"] = {{"vertical", view->GetDirection() == ScrollView::Direction::Vertical},
                       {"offset", view->Offset()},
                       {"maxOffset", view->MaxOffset()},
                       {"moving", view->IsMoving()}};
  }
  return entry;
}

// Narrows the matches in two passes so that the error tells a wrong path from a hidden control.
// Several visible matches are an error too: "cell" fits both "cell#1" and "cell#2", and the
// message lists the full paths to choose from.
UiElement OnlyVisibleControl(const std::string& ending) {
  std::vector<UiElement> matches = Elements();
  std::erase_if(matches, [&](const UiElement& element) {
    return !IsControl(*element.node) || !PathEndsIn(UiPath(*element.node), ending);
  });
  if (matches.empty()) throw std::runtime_error(fmt::format("no control's path ends in \"{}\"", ending));
  std::erase_if(matches, [](const UiElement& element) { return !IsVisible(element); });
  if (matches.empty()) throw std::runtime_error(fmt::format("\"{}\" is not visible", ending));
  if (matches.size() == 1) return matches.front();
  std::vector<std::string> paths;
  for (const UiElement& match : matches) paths.push_back(UiPath(*match.node));
  throw std::runtime_error(fmt::format("\"{}\" could be any of {}", ending, fmt::join(paths, ", ")));
}

// A finger often lands on a part of a control, such as the icon in a button, so the search climbs
// to the nearest control. The result is null if there is none.
const Node* ControlAtOrAbove(const Node* node) {
  while (node && !IsControl(*node)) node = node->Parent();
  return node;
}

// Fails unless the topmost node at the point belongs to this control. A child of it passes, but a
// child that is a control itself counts as covering it.
void RequireReachable(const Node& control, Vec2 point) {
  const Node* hit = Pointers::NodeAt(point);
  if (!hit) throw std::runtime_error(UiPath(control) + " lets the finger through");
  if (ControlAtOrAbove(hit) != &control)
    throw std::runtime_error(fmt::format("{} is covered by {}", UiPath(control), UiPath(*hit)));
}

const Command ui("ui", [](Call& call) {
  call.answer["scene"] = Scenes::Root().name;
  Json& nodes = call.answer["nodes"] = Json::array();
  for (const UiElement& element : Elements()) nodes.push_back(Describe(element));
});

const Command controls("controls", [](Call& call) {
  call.answer["scene"] = Scenes::Root().name;
  Json& reachable = call.answer["controls"] = Json::array();
  for (const UiElement& element : Elements()) {
    if (!element.IsVisible() || !IsInteractable(*element.node)) continue;
    // Only the part inside the clip can be touched. With a rect from 0 to 100 across and a clip
    // from 60 to 200, the centre is at 80 and not 50.
    const Rect shown = element.rect.Intersection(element.clip);
    const Node* hit = Pointers::NodeAt(shown.Center());
    // The first test is needed for nodes that only handle drags, as the climb passes over them.
    if (hit == element.node || ControlAtOrAbove(hit) == element.node)
      reachable.push_back({{"path", UiPath(*element.node)}, {"rect", ToJson(shown)}});
  }
});

const Command tap("tap PATH...", [](Call& call) {
  // Must come before the loop, which relies on steps to empty the queue.
  if (call.driver.engine.IsPaused()) throw std::runtime_error("the game is paused");
  // What was sent earlier may change the screen.
  while (InputQueue::Peek() && !Application::WantsToQuit()) call.driver.Step();
  // No step may run from here until the events are queued, as it could move or remove the control
  // that was found.
  const UiElement control = OnlyVisibleControl(call.arguments.Text(0));
  const Vec2 point = control.rect.Intersection(control.clip).Center();
  RequireReachable(*control.node, point);
  InputQueue::Push(FingerDown{TappingFinger, point});
  InputQueue::Push(FingerUp{TappingFinger});
  // Both events are queued by now, and these steps run before the command ends.
  call.driver.Step(2);
});

}  // namespace
}  // namespace kestrapine::drive
