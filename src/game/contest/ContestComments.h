#pragma once

#include <string>
#include <vector>

#include "game/contest/CommentListItem.h"

namespace kestrapine {

class TextInput;
struct ContestEntryData;

/// The comments under an entry, and the field for writing one. A change shows at once, and is undone
/// when the back end does not take it.
class ContestComments : public Component {
 public:
  /// Adds to a column, of which it takes the spare room.
  static ContestComments& Build(Node& column);

  void Show(const ContestEntryData& entry);

 private:
  void BuildInput(Node& column);
  void ShowList();
  void OnEndEditComment(const std::string& text);
  void AddComment(const std::string& text);
  void OnRemoveButtonClick(CommentListItem& item);
  void RemoveComment(const CommentData& comment);

  Ref<CommentList> commentList;
  Ref<Node> noCommentsText;
  Ref<TextInput> inputField;

  int contestNo = 0;
  std::string entryKey;
  std::vector<CommentData> comments;
  /// Counts the entries shown, so that a late answer leaves another entry's comments alone.
  int showing = 0;
  /// The key of the comment that is being posted, which cannot be removed yet.
  std::string postedKey;
  /// A removal is under way.
  bool onQuery = false;
};

}  // namespace kestrapine
