#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kestrapine {

/// A program that is talked to in lines. It does not outlive this object, or the test's process.
class ChildProcess {
 public:
  struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
  };

  /// The program is looked for on the PATH. Its standard error is added to `errorFile`.
  ChildProcess(std::vector<std::string> command, const std::filesystem::path& errorFile);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  /// Runs a program to its end, with nothing on its input.
  static Outcome Run(std::vector<std::string> command);
  /// A program of this build, such as "kestrapine-drive".
  static std::string Built(const std::string& program);

  void WriteLine(const std::string& line);
  /// Nothing once the program has closed its output. A line that its end cut short counts as none.
  std::optional<std::string> ReadLine();

  pid_t Id() const { return id; }
  void Signal(int signal);
  /// Ends its input and waits for it to exit. Death by a signal gives 128 plus the signal's number.
  int Wait();

 private:
  pid_t id = 0;
  int socket = -1;
  std::FILE* output = nullptr;
  std::optional<int> exitCode;
};

}  // namespace kestrapine
