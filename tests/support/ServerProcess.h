#pragma once

#include <string>
#include <vector>

#include "tests/support/TestStore.h"

namespace kestrapine {

/// A running kestrapine-server on a free loopback port.
class ServerProcess {
 public:
  /// A server that is to be stopped and started again needs the number of a `ReservedPort`.
  explicit ServerProcess(const TestStore& store, int wantedPort = 0);

  int Port() const { return port; }
  /// What `--server` takes.
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
  /// Gives the exit code.
  int Stop(int signal);

  /// Runs an operator's command, such as {"close-contest", "en"}, and gives its output. Throws when it fails.
  static std::string Operate(const TestStore& store, std::vector<std::string> command);

 private:
  ChildProcess process;
  int port = 0;
};

}  // namespace kestrapine
