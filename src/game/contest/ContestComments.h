#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/contest/CommentListItem.h"

namespace kestrapine {

class TextInput;
class Cause;
struct ContestEntryData;
struct Failure;

/// The comments under an entry, and the field for writing one. A change shows at once, and is undone
/// when the back end does not take it.
class ContestComments : public Component {
 public:
  /// The back end has refused a change because the entry's contest has closed, or the entry has been
  /// withdrawn; with that cause.
  Signal<const Cause&> onContestEnded;

  /// Adds to a column, of which it takes the spare room.
  static ContestComments& Build(Node& column);

  /// Without `takesComments`, as once the contest has closed, the comments are only read.
  void Show(const ContestEntryData& entry, bool takesComments);
  /// Keeps the comments on show, without the field or the remove buttons. For an entry withdrawn meanwhile
  /// a line says so in place of the field.
  void StopTakingComments(const Cause& why);

 private:
  void BuildInput(Node& column);
  void ShowList();
  void OnEndEditComment(const std::string& text);
  void AddComment(const std::string& text);
  void OnRemoveButtonClick(CommentListItem& item);
  void RemoveComment(const CommentData& comment);
  /// Lists what the back end holds after a post that had no answer, with the comment when it was stored.
  /// `known` are the keys that were listed when it was sent.
  void AfterUnansweredComment(const CommentData& comment, const std::vector<std::string>& known,
                              const Cause& cause, int shown);
  /// The field is free for the next comment.
  void Posted();
  /// Takes the comment off the list. Its words stay in the field, ready to be sent again.
  void Unsent(const CommentData& comment);
  /// Tells the player of a change that failed, and stops taking more when the entry no longer takes them.
  void Report(const Cause& cause, bool isShown);

  Ref<CommentList> commentList;
  Ref<Node> noCommentsText;
  Ref<Node> inputRow;
  Ref<Node> withdrawnText;
  Ref<TextInput> inputField;

  int contestNo = 0;
  std::string entryKey;
  std::vector<CommentData> comments;
  /// A comment whose post failed. Its words stay in the field, and sending them again sends it again, under
  /// the same key, so that one the back end took without its answer arriving is not stored twice.
  CommentData unsent;
  /// Counts the entries shown, so that a late answer leaves another entry's comments alone.
  int showing = 0;
  bool takesComments = true;
  /// A removal is under way.
  bool onQuery = false;
};

}  // namespace kestrapine
