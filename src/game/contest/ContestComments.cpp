/*
 * Keeps a local copy of an entry's comments, changes it before the back end answers, and mends it
 * when the answer comes. Words from the field pass through OnEndEditComment, a sign-in and
 * AddComment, and end in Posted or Unsent, which both unlock the field. A comment on its way is
 * the one in the list with an empty key, and the locked field keeps a second from joining it. Show
 * must come first, since it sets the entry that later requests name. Answers compare the `showing`
 * they captured with the current one before they touch the list.
 */
#include "game/contest/ContestComments.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "game/contest/ContestAlerts.h"
#include "game/contest/ContestLook.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/text/Utf16Length.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"
#include "platform/backend/Database.h"
#include "server/Limits.h"

namespace kestrapine {
namespace {

constexpr int MinCommentLength = 2;
constexpr float InputHeight = 100;
constexpr const char* CommentHintKey = "ui.contest.comment_hint";

}  // namespace

ContestComments& ContestComments::Build(Node& column) {
  Node& node = Widgets::AddColumn(column, "comments", Place::Flexible(), 16);
  auto& view = node.Add<ContestComments>();

  ScrollView& scroll = Widgets::AddVerticalList(node, "commentList", Place::Flexible(), {}, 12);
  CommentListItem::Build(*scroll.content);
  view.commentList = scroll.content->Add<CommentList>();
  view.commentList->scrollRect = scroll;
  view.commentList->ResetAnchoredPosition = false;
  view.commentList->onClickItem.Connect(&view, &ContestComments::OnRemoveButtonClick);
  // The handler reads takesComments when it is called, so Show and StopTakingComments set the flag
  // before they call ShowList.
  view.commentList->onInitItem.Connect(&view, [&view](CommentListItem& item) {
    // One that is still being posted has no key to remove it by.
    if (!view.takesComments || item.Data.key.empty()) item.button->GetNode().SetActive(false);
  });
  view.noCommentsText =
      Widgets::AddText(scroll.GetNode(), "noCommentsText", Place::Fill().InsetX(Theme::Margin),
                       "ui.contest.no_comments", Theme::Body.Colored(Theme::Muted))
          .GetNode();
  view.BuildInput(node);
  view.withdrawnText = Widgets::AddText(node, "withdrawnText", Place().FitHeight(), "ui.contest.withdrawn",
                                        Theme::Body.Colored(Theme::Muted))
                           .GetNode();
  return view;
}

// The text field and the send button both lead to OnEndEditComment. When one tap sets off both,
// the first call locks the field and the second is dropped while it stays locked.
void ContestComments::BuildInput(Node& column) {
  Node& row = Widgets::AddRow(column, "input", Place::Height(InputHeight), 20);
  inputRow = row;
  Widgets::AddIcon(row, "icon", Place::Sized(56, 56), ContestLook::CommentGlyph, Theme::Teal);
  inputField = Widgets::AddTextField(row, "inputField", Place::Flexible());
  inputField->maxCharacters = server::limits::CommentLength;
  inputField->onEndEdit.Connect(this, &ContestComments::OnEndEditComment);
  Widgets::AddIconButton(row, "sendButton", Place::Sized(InputHeight, InputHeight), "send", Theme::White,
                         Theme::Teal)
      .onClick.Connect(this, [this] { OnEndEditComment(inputField->Text()); });
}

// Raising `showing` makes the answers still due for the former entry stale. The unsent comment is
// forgotten too, since its sendKey was made for that entry. Showing the same entry again counts as
// a new showing.
void ContestComments::Show(const ContestEntryData& entry, bool takes) {
  ++showing;
  unsent = {};
  contestNo = entry.contestNo;
  entryKey = entry.key;
  comments = entry.comments;
  takesComments = takes;
  inputRow->SetActive(takesComments);
  withdrawnText->SetActive(false);
  ShowList();
  commentList->scrollRect->SetOffset(0);

  const bool isSignedIn = DBManager::IsAuthenticated();
  Log::Warning("DBManager.IsAuthenticated: {}", isSignedIn ? "True" : "False");
  inputField->placeholder->SetText(Locale::Get(isSignedIn ? CommentHintKey : "ui.contest.require.sign_in"));
  inputField->SetText("");
  // A post or sign-in begun for the former entry returns early when its answer comes, so it would
  // leave the field locked.
  inputField->SetInteractable(true);
}

// Listing the comments again lets the item handler hide their remove buttons. A second call with
// the same cause changes nothing more, which matters because Report calls this and then emits a
// signal whose listener may call it too.
void ContestComments::StopTakingComments(const Cause& why) {
  takesComments = false;
  inputRow->SetActive(false);
  withdrawnText->SetActive(why == Cause::Kind::EntryGone);
  ShowList();
}

void ContestComments::ShowList() {
  commentList->ShowList(comments);
  // It asks for a comment, which a closed contest no longer takes.
  noCommentsText->SetActive(comments.empty() && takesComments);
}

// The alert comes up whichever entry is shown, but the field is only withdrawn when the refusal is
// for the entry on show.
void ContestComments::Report(const Cause& cause, bool isShown) {
  ContestAlerts::RequestFailed(cause);
  if (!cause.EndsVoting() || !isShown) return;
  StopTakingComments(cause);
  onContestEnded.Emit(cause);
}

// The text is captured by value, so what is sent is what stood there when the player finished. A
// failed sign-in alerts even if another entry is shown by then; the rest is left alone in that
// case. On failure the field opens again with its words.
void ContestComments::OnEndEditComment(const std::string& text) {
  if (!takesComments || !inputField->IsInteractable()) return;
  const auto onSignIn = [this, text, shown = showing](bool success, const Cause& cause) {
    if (!success) ContestAlerts::SignInFailed(cause);
    if (shown != showing) return;
    inputField->SetInteractable(true);
    if (!success) return;
    inputField->placeholder->SetText(Locale::Get(CommentHintKey));
    AddComment(text);
  };
  inputField->SetInteractable(false);
  DBManager::Instance()->SignIn({this, onSignIn});
}

void ContestComments::AddComment(const std::string& text) {
  // A text that is too short is dropped without a message. The sign-in handler has just unlocked
  // the field, so returning before the lock leaves it ready for more.
  if (Utf16Length(text) < MinCommentLength) return;
  inputField->SetInteractable(false);
  // Its key stays empty until the back end gives it one.
  const CommentData comment = unsent.comment == text && unsent.userID == DBManager::UserID()
                                  ? unsent
                                  : CommentData{.userID = DBManager::UserID(),
                                                .name = PlayData::UserName(),
                                                .comment = text,
                                                .userIcon = PlayData::UserIcon.Get(),
                                                .userLevel = PlayData::CurrentLevel(),
                                                .sendKey = platform::Database::NewPushKey()};
  // Taken before the new comment joins the list, so it holds just the keys listed at the time of
  // sending.
  std::vector<std::string> known;
  for (const CommentData& listed : comments) known.push_back(listed.key);

  // The reply is counted before the check of `showing`, because it was stored even if the player
  // has moved on. Listing again after the key is filled in lets the comment have its remove
  // button.
  const auto onPosted = [this, shown = showing](const std::string& key) {
    PlayData::IncreaseStats(Statistics::ContestReplies, 1);
    if (shown != showing) return;
    if (const auto listed = std::ranges::find(comments, "", &CommentData::key); listed != comments.end())
      listed->key = key;
    ShowList();
    Posted();
  };
  // A timeout leaves open whether the comment was stored, so it is looked up first. Other failures
  // take the comment off the list at once and are then reported.
  const auto onFailure = [this, comment, known, shown = showing](const Failure& failure) {
    const Cause cause = Cause::Of(failure, Cause::Asked::Vote);
    if (cause == Cause::Kind::TimedOut) return AfterUnansweredComment(comment, known, cause, shown);
    if (shown == showing) Unsent(comment);
    Report(cause, shown == showing);
  };
  DBManager::Instance()->AddComment(contestNo, entryKey, comment, {this, onPosted}, {this, onFailure});
  comments.push_back(comment);
  ShowList();
  commentList->SnapToBottom();
}

void ContestComments::AfterUnansweredComment(const CommentData& comment,
                                             const std::vector<std::string>& known, const Cause& cause,
                                             int shown) {
  // The back end may have stored it though its answer did not arrive, and others may have written since:
  // the list shows what it holds. It was stored when the back end holds the player's words under a key
  // that was not listed when they were sent.
  const auto onComments = [this, comment, known, cause, shown](const std::vector<CommentData>& held) {
    // With keys a and b known, the same words by the same player under b are an older comment and
    // do not count, while under a new key c they prove that the post was stored.
    const bool isStored = std::ranges::any_of(held, [&](const CommentData& candidate) {
      return candidate.userID == comment.userID && candidate.comment == comment.comment &&
             std::ranges::find(known, candidate.key) == known.end();
    });
    isStored ? PlayData::IncreaseStats(Statistics::ContestReplies, 1) : ContestAlerts::RequestFailed(cause);
    if (shown != showing) return;
    // Replacing the whole list also drops the row with the empty key, so Unsent then finds nothing
    // to erase and only keeps the words and unlocks the field.
    comments = held;
    ShowList();
    commentList->SnapToBottom();
    isStored ? Posted() : Unsent(comment);
  };
  // When the list cannot be read either, the comment is treated as unsent, and the alert tells of
  // the first failure, not of this one.
  const auto onFailure = [this, comment, cause, shown](const Failure&) {
    ContestAlerts::RequestFailed(cause);
    if (shown == showing) Unsent(comment);
  };
  DBManager::Instance()->GetComments(contestNo, entryKey, {this, onComments}, {this, onFailure});
}

// Forgetting the unsent comment makes the same words, written again on purpose, a new comment with
// its own sendKey.
void ContestComments::Posted() {
  unsent = {};
  inputField->SetText("");
  inputField->SetInteractable(true);
}

void ContestComments::Unsent(const CommentData& comment) {
  unsent = comment;
  if (const auto listed = std::ranges::find(comments, "", &CommentData::key); listed != comments.end()) {
    comments.erase(listed);
    ShowList();
  }
  inputField->SetInteractable(true);
}

// The comment is copied into the callback, so the answer to the popup removes that one even if the
// item has been given other data meanwhile.
void ContestComments::OnRemoveButtonClick(CommentListItem& item) {
  PopupManager::Instance()->Confirm(Locale::Get("ui.popup.removereply.title"),
                                    Locale::Get("ui.popup.removereply.msg"), Locale::Get("ui.btn.remove"),
                                    Locale::Get("ui.btn.cancel"),
                                    {this, [this, comment = item.Data] { RemoveComment(comment); }});
}

void ContestComments::RemoveComment(const CommentData& comment) {
  // Looked up again by its key, since the list may have changed while the popup was open. One
  // removal runs at a time.
  const auto listed = std::ranges::find(comments, comment.key, &CommentData::key);
  // One that is still being posted has no key yet.
  if (onQuery || comment.key.empty() || listed == comments.end()) return;
  onQuery = true;
  const auto position = listed - comments.begin();
  comments.erase(listed);
  ShowList();

  const auto onRemoved = [this] {
    onQuery = false;
    PlayData::IncreaseStats(Statistics::ContestReplies, -1);
  };
  // onQuery is cleared whichever entry is shown, as it is shared by them all; otherwise one late
  // failure would block removals for good. The comment goes back where it was, or to the end if
  // the list has become shorter: position 4 in a list of two becomes 2.
  const auto onFailure = [this, comment, position, shown = showing](const Failure& failure) {
    onQuery = false;
    if (shown == showing) {
      comments.insert(comments.begin() + std::min(position, std::ssize(comments)), comment);
      ShowList();
    }
    Report(Cause::Of(failure, Cause::Asked::Vote), shown == showing);
  };
  DBManager::Instance()->RemoveComment(contestNo, entryKey, comment.key, {this, onRemoved},
                                       {this, onFailure});
}

}  // namespace kestrapine
