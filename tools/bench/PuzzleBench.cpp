/*
 * Compares the frame times of dragging a piece in a large field with those in a small one. Both
 * fields are built from cubes and loaded into the same open puzzle scene, in turns, so that they
 * meet similar conditions.
 */
#include "bench/BenchGame.h"
#include "bench/Ratio.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRect.h"
#include "game/data/GameData.h"
#include "game/puzzle/PuzzleItemList.h"
#include "game/puzzle/PuzzleItemSnapHandler.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/puzzle/PuzzleUI.h"

namespace kestrapine {
namespace {

constexpr int PiecesOfAKind = 10;
// Three frames at each of the ten places of a kind.
constexpr int DraggedFrames = 30;

/// A field of cubes under the name of a real diorama, whose camera and light it gets.
std::unique_ptr<Node> FieldOfPieces(int count) {
  constexpr float Width = 8;
  // The side of the smallest square that holds them all: 10 for 100 pieces, 32 for 1000, whose
  // last row is only partly filled.
  const int across = std::ceil(std::sqrt(count));
  const auto material = std::make_shared<Material>();
  auto model = std::make_unique<Node>(GameData::Instance().FirstTutorialPuzzle);
  for (int i = 0; i < count; ++i) {
    Node& piece = model->AddChild("Cube" + std::to_string(i / PiecesOfAKind));
    // The remainder gives the column and the whole quotient the row. With 100 pieces, number 55
    // lands on the origin and number 0 on the corner at -4, -4.
    piece.SetLocalPosition(
        (Vec3(i % across, 0, i / across) / static_cast<float>(across) - Vec3(0.5f, 0, 0.5f)) * Width);
    piece.SetLocalScale(Width / across * 0.8f);
    piece.Add<MeshRenderer>(Mesh::Cube(), material);
  }
  return model;
}

/// The milliseconds of frames in which a piece is carried from one place that it fits to the next. One
/// always pulses, so the model is drawn anew each time.
void TimeDragging(BenchGame& game, int pieceCount, std::vector<double>& milliseconds) {
  PuzzleManager& manager = *PuzzleManager::Instance();
  // The field is destroyed at the end of this statement, so nothing below may refer to it.
  manager.LoadDiorama(*FieldOfPieces(pieceCount));
  // One frame for each kind and 40 more: 140 for 1000 pieces, 50 for 100.
  game.Step(pieceCount / PiecesOfAKind + 40);

  const PuzzleItemListItem& cell = *manager.ui->itemList->GetList().front();
  const Vec2 start = UiRect::Of(cell).ScreenRect().Center();
  InputQueue::Push(FingerDown{0, start});
  game.Step();
  InputQueue::Push(FingerMove{0, start + Vec2(0, 50)});
  game.Step();
  for (int frame = 0; frame < DraggedFrames; ++frame) {
    // Frames 0 to 2 aim at item 0, frames 3 to 5 at item 1, and frames 27 to 29 at item 9.
    const PuzzleItem& target = *cell.Data->items[frame / 3 % PiecesOfAKind];
    // Takes off the lift, so that the piece and not the finger comes to the centre of its place.
    InputQueue::Push(FingerMove{0, target.rect.Center() - manager.snapHandler->LiftFor(target)});
    milliseconds.push_back(MillisecondsOf([&] { game.Step(); }));
    if (!target.IsOnHighlight()) throw std::logic_error("The dragged piece missed its place");
  }
  // The finger goes back to the cell before it lifts, so that the piece is not let go over a place
  // that it fits.
  InputQueue::Push(FingerMove{0, start});
  InputQueue::Push(FingerUp{0});
  game.Step(3);
}

void DraggingAmong1000PiecesOver100(benchmark::State& state) {
  BenchGame game;
  game.OpenPuzzle(GameData::Instance().FirstTutorialPuzzle);
  std::vector<double> many;
  std::vector<double> few;
  for ([[maybe_unused]] auto round : state) {
    TimeDragging(game, 1000, many);
    TimeDragging(game, 100, few);
  }
  ReportRatio(state, many, few);
}

BENCHMARK(DraggingAmong1000PiecesOver100)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrapine
