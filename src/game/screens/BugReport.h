#pragma once

#include <optional>
#include <string>

namespace kestrapine {

/// A mail to support that names a stored copy of the player's save.
class BugReport {
 public:
  /// Stores the copy behind the waiting popup, then opens the mail, even when that failed.
  static void Send();

 private:
  /// `code` is that of the stored copy, if there is one.
  static std::string MailAddress(const std::optional<std::string>& code);
  static void OpenMail(bool isStored, const std::string& code);
};

}  // namespace kestrapine
