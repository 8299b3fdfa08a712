#pragma once

#include <optional>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {

/// A throw-away PostgreSQL cluster on a socket of its own. Throws when it cannot be started.
class PostgresCluster {
 public:
  PostgresCluster();
  ~PostgresCluster();

  std::string Address() const;
  /// Drops every connection.
  void Restart();

 private:
  std::vector<std::string> CommandFor(const std::string& program,
                                      const std::vector<std::string>& arguments) const;
  void Start();
  void Stop();

  /// Not under TMPDIR, which may be closed to the cluster's user or too long for a socket's name.
  TempFolder folder{"/tmp"};
  std::optional<ChildProcess> postmaster;
};

}  // namespace kestrapine
