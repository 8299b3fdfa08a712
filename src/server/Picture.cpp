/*
 * Keeps the pictures of contest entries as Base64 rows under their path without ".png". The file
 * name is checked when a Picture is made, before a row is touched. Write and Remove then admit
 * only the entry's holder and take a lock before they look for the entry, and leave the commit to
 * their caller.
 */
#include "server/Picture.h"

#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/rules/WriteRules.h"

namespace kestrapine::server {
namespace {

Path ParseFileName(std::string_view file) {
  constexpr std::string_view Extension = ".png";
  const bool isPng = file.ends_with(Extension);
  if (isPng) file.remove_suffix(Extension.size());
  const Path path = Path::Parse(file);
  // Parse drops a trailing slash, so without the second check "images/contest/en/3/k/.png" would
  // pass for the picture of "k".
  Require(isPng && !file.ends_with('/') && path.Matches({"images", "contest", "*", "*", "*"}),
          Status::Forbidden, "only pictures of entries are kept");
  return path;
}

}  // namespace

// The path is declared before the contest, which takes its language and number from it.
Picture::Picture(Transaction& transaction, std::string_view file)
    : transaction(transaction), path(ParseFileName(file)), contest(transaction, path[2], path[3]) {}

std::string Picture::Read() {
  const auto base64 = transaction.Value("SELECT base64 FROM pictures WHERE path = :1", {path.ToString()});
  Require(base64.has_value(), Status::NotFound, "no such picture");
  return FromBase64(*base64);
}

void Picture::Write(Caller& caller, std::string_view bytes, Time now) {
  LockForHolder(caller);
  Require(!bytes.empty(), Status::Malformed, "the picture is empty");
  Require(bytes.size() <= limits::PictureBytes, Status::TooLarge, "the picture is too large");
  Require(contest.HasEntry(Key()), Status::Forbidden, "submit the entry first");
  // A first picture may arrive after the deadline, but what was voted on is not replaced.
  if (transaction.Value("DELETE FROM pictures WHERE path = :1 RETURNING path", {path.ToString()})) {
    // A refusal here also rolls back the deletion.
    contest.MustBeRunning(now);
  }
  transaction.Run("INSERT INTO pictures VALUES (:1, :2)", {path.ToString(), ToBase64(bytes)});
}

void Picture::Remove(Caller& caller) {
  LockForHolder(caller);
  Require(!contest.HasEntry(Key()), Status::Forbidden, "withdraw the entry first");
  transaction.Run("DELETE FROM pictures WHERE path = :1", {path.ToString()});
}

void Picture::LockForHolder(Caller& caller) {
  caller.MustBe(contest.HolderOf(Key()));
  // Makes writes to one entry's picture take turns.
  transaction.Lock({LockNameOf(contest.Under("meta") / Key())});
}

}  // namespace kestrapine::server
