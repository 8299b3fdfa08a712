#pragma once

namespace kestrapine {

class Node;
class PuzzleItemSnapHandler;
class PuzzleTutor;
class PuzzleUI;

/// The templates of the puzzle scene's interface.
namespace PuzzleView {

PuzzleUI& BuildScreen(Node& safeArea);
/// Over the screen that it points at.
PuzzleTutor& BuildTutor(PuzzleUI& ui);
/// The picture that follows the finger.
void BuildDragImage(PuzzleItemSnapHandler& handler, Node& canvas);

}  // namespace PuzzleView
}  // namespace kestrapine
