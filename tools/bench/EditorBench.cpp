#include "bench/BenchGame.h"
#include "bench/Ratio.h"
#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Renderer.h"
#include "game/data/CategoryItem.h"
#include "game/diorama/MyDiorama.h"
#include "game/diorama/MyDioramaItem.h"
#include "game/diorama/MyDioramaUI.h"
#include "game/player/PlayData.h"
#include "game/screens/GameManager.h"
#include "game/screens/MainUI.h"
#include "game/ui/SceneSwitch.h"

namespace kestrapine {
namespace {

constexpr int Rounds = 120;

/// The medium plate under a field of the harbour's pieces, up to the limit.
void FillFirstSlot() {
  constexpr int Across = 10;
  constexpr float PlateTop = 0.9f;
  CategoryItem::Items pieces = CategoryItem::GetItems("0057_HarbourLight");
  std::erase_if(pieces,
                [](const auto* item) { return !item->IsColoringItem() || item->Is(Category::Plate); });
  auto& items = PlayData::GetMyDiorama(0).items;
  for (int i = 1; i < Across * Across; ++i) {
    const Vec3 position(i % Across - 4.5f, PlateTop, i / Across - 4.5f);
    items.push_back({.key = pieces[i % pieces.size()]->GetKey(), .position = position, .scale = Vec3(0.6f)});
  }
}

/// The editor on a full slot, with a finger down beside the plate.
class Workbench {
 public:
  Workbench() {
    FillFirstSlot();
    game.OpenScene(SceneSwitch::MainScene);
    GameManager::Instance()->ui->ShowMyDiorama(0);
    game.Step(90);
    start = Vec2(Screen::Size()) * Vec2(0.2f, 0.85f);
    InputQueue::Push(FingerDown{0, start});
    game.Step();
  }

  void Orbit() {
    const std::int64_t drawn = Renderer::Statistics().drawnViews;
    InputQueue::Push(FingerMove{0, start + Vec2(++frame, 0)});
    game.Step();
    if (Renderer::Statistics().drawnViews == drawn) throw std::logic_error("The camera stood still");
  }

  void EditAndSave() {
    Node& item = Scenes::Find<MyDiorama>()->items.back()->GetNode();
    item.RotateAround(item.Position(), AxisUp, 10);
    Scenes::Find<MyDioramaUI>()->Save();
  }

  /// The frame that shows an edit also redraws the shadows, which an orbit does not.
  void ShowEdit() { game.Step(); }

 private:
  BenchGame game;
  Vec2 start{0};
  int frame = 0;
};

/// The baseline is the frame of the orbit; a save may take three.
void SavingOverOrbiting100Items(benchmark::State& state) {
  Workbench workbench;
  std::vector<double> saves;
  std::vector<double> frames;
  for ([[maybe_unused]] auto round : state) {
    frames.push_back(MillisecondsOf([&] { workbench.Orbit(); }));
    saves.push_back(MillisecondsOf([&] { workbench.EditAndSave(); }));
    workbench.ShowEdit();
  }
  ReportRatio(state, saves, frames);
}
BENCHMARK(SavingOverOrbiting100Items)->Iterations(Rounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrapine
