#pragma once

#include <string>

#include "engine/core/Result.h"

namespace kestrapine {

/// Why a request to the back end came to nothing, in the terms that the screens ask about and the player can
/// act on. What the network or the server said is for the log, where the request failed.
class Cause {
 public:
  /// What a request asked for. A refusal means one thing for each: a 404 to an entry is an entry withdrawn
  /// meanwhile, to a saved game a slot never written; a 401 to a password is a wrong one, to anything else a
  /// session that has expired.
  enum class Asked {
    /// Contests and their entries.
    Contest,
    /// A heart, a comment or the removal of one, which the contest's close refuses.
    Vote,
    /// Signing in with an e-mail address and a password, or making such an account.
    Password,
    /// The cloud's copy of the save.
    SavedGame,
    /// Anything else: other sign-ins, gifts, exports, the player's own node.
    Other,
  };

  enum class Kind {
    /// Nothing has failed.
    None,
    Offline,
    Unreachable,
    TimedOut,
    /// A fault of the server, an answer that the game cannot read, or something outside a contest or a
    /// saved game that the server does not have.
    Server,
    SignedOut,
    WrongPassword,
    Cancelled,
    NotAllowed,
    Throttled,
    TooLarge,
    /// A comment to an entry that holds as many as it takes.
    EntryFull,
    /// The player's name, which the game keeps on the server before it writes a comment or an entry, is one
    /// that a name may not be.
    NameRefused,
    /// Already done, perhaps on another device.
    Conflict,
    EntryGone,
    ContestClosed,
    NothingSaved,
    /// The cloud holds a save that was played for longer.
    PlayedLonger,
  };

  /// The code of the failure that the game gives itself for a name that the server would refuse.
  static constexpr int RefusedName = -20;

  constexpr Cause() = default;
  constexpr Cause(Kind kind) : kind(kind) {}
  static Cause Of(const Failure& failure, Asked asked);

  Kind What() const { return kind; }
  bool operator==(const Cause&) const = default;

  /// The network or the server failed, not what was asked: signing in again would not mend it.
  bool IsConnection() const;
  /// The entry takes no more hearts or comments: its contest has closed, or it has been withdrawn.
  bool EndsVoting() const;

  /// What the log calls it, such as "timed_out"; empty for none.
  const char* Name() const;
  /// The key of the text that tells the player; empty where nothing more need be said.
  const char* TextKey() const;
  /// That text in the player's language, or nothing.
  std::string Text() const;

 private:
  Kind kind = Kind::None;
};

}  // namespace kestrapine
