#pragma once

namespace kestrapine {

class Image;
class Node;
class PuzzleTutor;
class PuzzleUI;

/// The templates of the puzzle scene's interface.
namespace PuzzleView {

PuzzleUI& BuildScreen(Node& safeArea);
/// Over the screen that it points at.
PuzzleTutor& BuildTutor(PuzzleUI& ui);
/// The picture that follows the finger.
Image& BuildDragImage(Node& canvas);

}  // namespace PuzzleView
}  // namespace kestrapine
