/*
 * Plays tweens from one list that owns their states, while the handles hold weak pointers and do
 * nothing once a state is gone. AdvanceAll adds the frame's time to each active top-level tween,
 * calls PlayTo and then drops what has ended. A sequence is a tween with steps: it takes shared
 * ownership of them and drives them through their own PlayTo.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace kestrapine {
namespace {

/// Frame times are floats, whose sums can fall just short of a duration.
constexpr double TimeTolerance = 1e-5;

}  // namespace

struct TweenState {
  // `start` counts from the beginning of one loop of the sequence, after the sequence's own delay.
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Object> owner;
  /// Of one loop.
  double duration = 0;
  std::function<void(float)> apply;
  std::vector<Step> steps;
  Ease ease = Ease::OutQuad;
  double delay = 0;
  int loops = 1;
  bool isUnscaled = false;
  Callback<> onComplete;

  bool isStep = false;
  bool isKilled = false;
  bool isComplete = false;
  double elapsed = 0;
  int loopsDone = 0;

  bool IsActive() const { return owner && !isKilled && !isComplete; }
  double Length() const { return delay + duration * loops; }

  // The step's length is read here, so its delay and loops must be set before it is handed over. A
  // step at 0.5 with a delay of 0.1 and two loops of 0.2 ends at 1.0, and the duration grows to
  // that if it was shorter.
  void AddStep(double start, std::shared_ptr<TweenState> step) {
    if (!step) return;
    step->isStep = true;
    duration = std::max(duration, start + step->Length());
    steps.push_back({start, std::move(step)});
  }

  /// Moves on to a time since the tween's start, playing every loop on the way to its end.
  void PlayTo(double time) {
    time -= delay;
    if (time < -TimeTolerance) return;
    // With a duration of 1 and two loops, a jump to 2.5 shows the end of the first loop, rewinds
    // the steps, shows the end of the second and completes. `Forever` is -1, which loopsDone never
    // equals. A zero duration ends after one pass, since its loop condition would stay true.
    while (IsActive() && time + TimeTolerance >= (loopsDone + 1) * duration) {
      Show(duration);
      if (!IsActive()) return;
      if (++loopsDone == loops || duration == 0) {
        isComplete = true;
        onComplete();
        return;
      }
      RewindSteps();
    }
    if (IsActive()) Show(time - loopsDone * duration);
  }

  void Show(double timeInLoop) {
    if (apply) apply(Eased(ease, duration > 0 ? timeInLoop / duration : 1));
    // A step's callback may append to this sequence or kill it, so the loop goes by index and
    // checks again before each step. Steps that are not due get a negative time and return at
    // once.
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
      steps[i].tween->PlayTo(timeInLoop - steps[i].start);
    }
  }

  // A killed step stays killed in the next loop. Starting values captured by the apply functions
  // are kept too, so each loop begins from the same value.
  void RewindSteps() {
    for (const Step& step : steps) {
      step.tween->isComplete = false;
      step.tween->loopsDone = 0;
      step.tween->RewindSteps();
    }
  }

  // Steps are searched as well, because a sequence may contain tweens of other owners; killing one
  // of those leaves the sequence running.
  void KillOwnedBy(const Object* candidate) {
    isKilled |= owner == candidate;
    for (const Step& step : steps) step.tween->KillOwnedBy(candidate);
  }
};

namespace {

/// Never destroyed, because a tween's functions may hold what must not be freed after the host.
std::vector<std::shared_ptr<TweenState>>& Playing() {
  static auto* const playing = new std::vector<std::shared_ptr<TweenState>>;
  return *playing;
}

Tween ChangeNode(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, float duration) {
  return Tween::To(
      &node, [&node, get] { return (node.*get)(); }, [&node, set](Vec3 value) { (node.*set)(value); }, to,
      duration);
}

}  // namespace

Tween Tween::Run(const Object* owner, float duration, std::function<void(float)> apply) {
  return Tween(Playing().emplace_back(
      std::make_shared<TweenState>(owner, std::max(duration, 0.0f), std::move(apply))));
}

Tween Tween::Move(Node& node, Vec3 position, float duration) {
  return ChangeNode(node, &Node::Position, &Node::SetPosition, position, duration);
}

Tween Tween::Scale(Node& node, Vec3 localScale, float duration) {
  return ChangeNode(node, &Node::LocalScale, &Node::SetLocalScale, localScale, duration);
}

Tween Tween::Rotate(Node& node, Quat rotation, float duration) {
  return Run(&node, duration, [&node, rotation, from = std::optional<Quat>()](float t) mutable {
    // The start is read on the first call, not at creation, so a tween that waits for a delay or
    // an earlier step turns from where the node is by then.
    if (!from) from = node.Rotation();
    node.SetRotation(t == 1 ? rotation : glm::slerp(*from, rotation, t));
  });
}

Tween Tween::After(const Object* owner, float seconds, std::function<void()> action) {
  return Run(owner, seconds, nullptr).OnComplete(owner, std::move(action));
}

Tween Tween::Sequence(const Object* owner) {
  return Run(owner, 0, nullptr);
}

Tween Tween::Append(const Tween& step) const {
  // The step starts at the sequence's present end: after joined steps of 1 and 2 seconds that
  // start at 0, it starts at 2.
  return Change([&step](TweenState& sequence) { sequence.AddStep(sequence.duration, step.state.lock()); });
}

Tween Tween::Join(const Tween& step) const {
  return Change([&step](TweenState& sequence) {
    sequence.AddStep(sequence.steps.empty() ? 0 : sequence.steps.back().start, step.state.lock());
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return Change([seconds](TweenState& sequence) { sequence.duration += seconds; });
}

Tween Tween::SetEase(Ease ease) const {
  return Change([ease](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Change([seconds](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int loops) const {
  return Change([loops](TweenState& tween) { tween.loops = loops == 0 ? 1 : loops; });
}

Tween Tween::SetUnscaled() const {
  return Change([](TweenState& tween) { tween.isUnscaled = true; });
}

Tween Tween::OnComplete(Callback<> action) const {
  return Change([&action](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::Change(const std::function<void(TweenState&)>& change) const {
  if (const auto tween = state.lock()) change(*tween);
  return *this;
}

bool Tween::IsActive() const {
  const auto tween = state.lock();
  return tween && tween->IsActive();
}

void Tween::Kill() const {
  Change([](TweenState& tween) { tween.isKilled = true; });
}

void Tween::KillAll(const Object* owner) {
  for (const auto& tween : Playing()) tween->KillOwnedBy(owner);
}

void Tween::AdvanceAll() {
  // The copy allows callbacks to start tweens, which would otherwise change the list during the
  // loop. Those tweens first advance in the next call.
  for (const auto& tween : std::vector(Playing())) {
    if (tween->isStep || !tween->IsActive()) continue;
    tween->elapsed += tween->isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    try {
      tween->PlayTo(tween->elapsed);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      tween->isKilled = true;
    }
  }
  // Steps leave the list here and live on through the sequence that holds them.
  std::erase_if(Playing(), [](const auto& tween) { return tween->isStep || !tween->IsActive(); });
}

}  // namespace kestrapine
