#include <functional>

#include "bench/BareLoop.h"
#include "bench/BenchGame.h"
#include "bench/FrameTimes.h"
#include "bench/ProcessUsage.h"
#include "bench/PuzzleBot.h"
#include "bench/Ratio.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sun.h"
#include "game/data/DioramaData.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/screens/MainUI.h"
#include "game/screens/ProfilePopup.h"
#include "game/screens/SettingsView.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneSwitch.h"
#include "tests/support/BakedAssets.h"
#include "tests/support/ChildProcess.h"

namespace kestrapine {
namespace {

using Deed = PuzzleBot::Deed;

constexpr int FramesPerSecond = 60;
/// For a new screen to make its pictures and fade them in.
constexpr int RestFrames = 3 * FramesPerSecond;

std::string OpenLargestPuzzle(BenchGame& game, benchmark::State& state) {
  const std::string id = game.LargestPuzzle();
  state.SetLabel(id);
  game.OpenPuzzle(id);
  return id;
}

Node& PuzzleModel() {
  return *PuzzleManager::Instance()->GetPuzzle().currentModel;
}

Vec3 SunDirection() {
  const auto lightsModel = [](const Sun* sun) { return sun->cullingMask & Layers::Only(Layers::Default); };
  return (*std::ranges::find_if(Sun::Enabled(), lightsModel))->GetNode().Forward();
}

/// Every frame in which a finger turns the whole model, against the bare loop at the same angle.
void LargestPuzzleTurning(benchmark::State& state) {
  BenchGame game;
  OpenLargestPuzzle(game, state);
  game.Step(RestFrames);
  const BareLoop bare(PuzzleModel(), *Camera::Main(), SunDirection(),
                      Renderer::QualityPresets[Renderer::Quality()]);
  FrameTimes frames, bareFrames;
  PuzzleBot bot([&](Deed deed) {
    if (deed != Deed::Turning) return void(game.Step());
    frames.Time([&] { game.Step(); });
    bareFrames.Time([&] { bare.DrawFrame(PuzzleModel().EulerAngles().y); });
  });
  while (state.KeepRunning()) bot.Turn();
  frames.ReportOver(bareFrames, state);
  state.counters["triangles"] = bare.TriangleCount();
}
BENCHMARK(LargestPuzzleTurning)->Iterations(12)->Unit(benchmark::kMillisecond);

std::vector<std::string> BareProgram(const std::string& dioramaID, int frames) {
  return {ChildProcess::Built("kestrapine-bare"), BakedAssetsFolder() / "Prefabs" / (dioramaID + ".glb"),
          std::to_string(DioramaData::Get(dioramaID).cameraSize), std::to_string(frames)};
}

void VisitMainScreen(BenchGame& game) {
  game.OpenScene(SceneSwitch::MainScene);
  for (const MainPanel panel : {MainPanel::Shop, MainPanel::Catalogue}) {
    Scenes::Find<MainUI>()->ShowMainPanel(panel);
    game.Step(RestFrames);
  }
}

/// The 99th percentile of the frames that draw, over the median of those in which the whole model turns.
/// The turns are spread over the play, so that both meet the same load.
void ReportPlay(BenchGame& game, benchmark::State& state) {
  FrameTimes drawn, turning;
  PuzzleBot([&](Deed deed) {
    FrameTimes frame;
    bool drew = false;
    frame.Time([&] { drew = game.Step() > 0; });
    if (drew) drawn.Add(frame);
    if (deed == Deed::Turning && !PuzzleManager::Instance()->IsCurrentSubGroup()) turning.Add(frame);
  }).PlayToTheEnd();
  drawn.Percentile(0.99).ReportOver(turning, state, "p99.");
  state.counters["frames"] = drawn.clock.size();
  state.counters["worstMs"] = std::ranges::max(drawn.clock);
}

void ReportPeakMemory(const std::string& dioramaID, benchmark::State& state) {
  const std::string output = ChildProcess::Run(BareProgram(dioramaID, FramesPerSecond)).output;
  const double bareMegabytes = std::stod(output.substr(output.find('\n')));
  state.counters["memory.mb"] = ProcessUsage::PeakMegabytes();
  state.counters["memory.baselineMb"] = bareMegabytes;
  state.counters["memory.ratio"] = ProcessUsage::PeakMegabytes() / bareMegabytes;
}

/// Frames and memory share a benchmark because the play takes most of the time.
void LargestPuzzlePlayed(benchmark::State& state) {
  BenchGame game;
  while (state.KeepRunning()) {
    VisitMainScreen(game);
    const std::string id = OpenLargestPuzzle(game, state);
    ReportPlay(game, state);
    VisitMainScreen(game);
    ReportPeakMemory(id, state);
  }
}
BENCHMARK(LargestPuzzlePlayed)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Of a screen that is left alone: the pictures that it draws in a second, and the share of a core it takes.
void ReportIdle(BenchGame& game, benchmark::State& state, const std::string& name) {
  constexpr int Seconds = 3;
  game.Step(RestFrames);
  const double before = ProcessUsage::ProcessorMilliseconds();
  state.counters[name + ".perSecond"] = game.Step(Seconds * FramesPerSecond) / double{Seconds};
  state.counters[name + ".cores"] = (ProcessUsage::ProcessorMilliseconds() - before) / 1000 / Seconds;
}

void SwitchOnEffects() {
  for (const ParticleEmitter* emitter :
       PuzzleModel().GetAllInSubtree<ParticleEmitter>(Node::Search::InactiveToo)) {
    for (Node* node = &emitter->GetNode(); node != &PuzzleModel(); node = node->Parent())
      node->SetActive(true);
  }
}

void IdleScreens(benchmark::State& state) {
  constexpr const char* WithWater = "0057_HarbourLight";
  constexpr const char* WithEffect = "0056_AutumnCamp";
  BenchGame game;
  while (state.KeepRunning()) {
    game.OpenScene(SceneSwitch::MainScene);
    ReportIdle(game, state, "catalogue");
    Scenes::Find<MainUI>()->ShowMainPanel(MainPanel::Shop);
    ReportIdle(game, state, "shop");

    game.OpenPuzzle(WithWater);
    ReportIdle(game, state, "water");
    game.OpenPuzzle(WithEffect);
    ReportIdle(game, state, "puzzle");
    PuzzleManager::Instance()->FindItemAndHighlight();
    ReportIdle(game, state, "hint");
    game.SetMinimised(true);
    ReportIdle(game, state, "minimised");
    game.SetMinimised(false);

    game.OpenPuzzle(WithEffect);
    SwitchOnEffects();
    ReportIdle(game, state, "effect");
  }
}
BENCHMARK(IdleScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The first frame of two popups in a row, one after the other, each over the median frame of their opening.
/// A popup blurs a picture of the screen behind it in its first frame.
void TimePopups(BenchGame& game, FrameTimes& firsts, FrameTimes& usual, const std::function<Popup&()>& open) {
  constexpr int OpeningFrames = 20;
  game.Step(RestFrames);
  for (int popup = 0; popup < 2; ++popup) {
    Popup* shown = nullptr;
    for (int frame = 0; frame < OpeningFrames; ++frame) {
      FrameTimes one;
      // As a tap opens it, within the frame.
      one.Time([&] {
        if (frame == 0) shown = &open();
        game.Step();
      });
      (frame == 0 ? firsts : usual).Add(one);
    }
    shown->Hide();
    game.Step(RestFrames);
  }
}

FrameTimes Only(const FrameTimes& frames, std::size_t index) {
  return {{frames.clock.at(index)}, {frames.processor.at(index)}};
}

Popup& OpenAlert() {
  return PopupManager::Instance()->Alert("Kestrapine", "A popup over the screen");
}

Popup& OpenSettings() {
  return PopupManager::Instance()->OpenPopup(SettingsView::Build);
}

Popup& OpenProfile() {
  return PopupManager::Instance()->OpenPopup(ProfilePopup::Build);
}

/// The first popup since the start, on the main screen, and the first in the largest puzzle, each over a
/// usual frame; and a later one for each. Then the first settings, with many texts and pictures of their
/// own, and the first profile, with a grid of pictures, on the main screen.
void FirstPopupOverUsualFrame(benchmark::State& state) {
  BenchGame game;
  FrameTimes firsts, usual, puzzleFirsts, puzzleUsual, settingsFirsts, settingsUsual, profileFirsts,
      profileUsual;
  while (state.KeepRunning()) {
    game.OpenScene(SceneSwitch::MainScene);
    TimePopups(game, firsts, usual, OpenAlert);
    TimePopups(game, settingsFirsts, settingsUsual, OpenSettings);
    TimePopups(game, profileFirsts, profileUsual, OpenProfile);
    OpenLargestPuzzle(game, state);
    TimePopups(game, puzzleFirsts, puzzleUsual, OpenAlert);
  }
  Only(firsts, 0).ReportOver(usual, state);
  Only(firsts, 1).ReportOver(usual, state, "later.");
  Only(puzzleFirsts, 0).ReportOver(puzzleUsual, state, "puzzle.");
  Only(puzzleFirsts, 1).ReportOver(puzzleUsual, state, "puzzle.later.");
  Only(settingsFirsts, 0).ReportOver(settingsUsual, state, "settings.");
  Only(settingsFirsts, 1).ReportOver(settingsUsual, state, "settings.later.");
  Only(profileFirsts, 0).ReportOver(profileUsual, state, "profile.");
  Only(profileFirsts, 1).ReportOver(profileUsual, state, "profile.later.");
}
BENCHMARK(FirstPopupOverUsualFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From before the process exists until its first line of output.
double MillisecondsToAnswer(const std::vector<std::string>& command, const std::string& question) {
  const TempFolder folder;
  std::optional<ChildProcess> process;
  return MillisecondsOf([&] {
    process.emplace(command, folder / "errors").WriteLine(question);
    if (!process->ReadLine()) throw std::runtime_error(command.front() + " did not start");
  });
}

/// The game's first frames show only the cover of the loading screen, so it is timed until that begins to
/// lift.
void StartToFirstPicture(benchmark::State& state) {
  const BenchGame game;
  const std::vector<std::string> bare = BareProgram(game.LargestPuzzle(), 1);
  std::vector<double> times, bareTimes;
  while (state.KeepRunning()) {
    const TempFolder data;
    times.push_back(
        MillisecondsToAnswer({ChildProcess::Built("kestrapine-drive"), "--data-dir", data.Path()}, "step 4"));
    bareTimes.push_back(MillisecondsToAnswer(bare, ""));
  }
  ReportRatio(state, times, bareTimes);
}
BENCHMARK(StartToFirstPicture)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrapine
