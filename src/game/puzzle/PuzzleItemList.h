#pragma once

#include "game/puzzle/PuzzleItemListItem.h"
#include "game/ui/ListUI.h"

namespace kestrapine {

/// The tray: a cell for each kind of the shown tab that has pieces left.
class PuzzleItemList : public ListUI<PuzzleItemListItem, PuzzlePieceData*> {};

}  // namespace kestrapine
