#pragma once

#include <string>
#include <string_view>

#include "server/Caller.h"
#include "server/Contest.h"

namespace kestrapine::server {

/// The file images/contest/LANG/NO/KEY.png, the only kind that the file store holds.
class Picture {
 public:
  /// Throws a `Refusal` for any other file name.
  Picture(Transaction& transaction, std::string_view file);

  std::string Read();
  void Write(Caller& caller, std::string_view bytes, Time now);
  void Remove(Caller& caller);

 private:
  void LockForHolder(Caller& caller);
  const std::string& Key() const { return path.Keys().back(); }

  Transaction& transaction;
  Path path;
  Contest contest;
};

}  // namespace kestrapine::server
