#include <regex>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "tests/support/ChildProcess.h"

using namespace kestrapine;

namespace {

constexpr std::string_view Alone = "--alone";

/// The game can start only once in a process, so each benchmark gets one of its own.
int RunEachAlone(const std::vector<std::string>& command) {
  const auto run = [&command](const std::string& option) {
    std::vector<std::string> words = command;
    words.insert(words.end(), {option, std::string(Alone)});
    return ChildProcess::Run(words);
  };
  const ChildProcess::Outcome list = run("--benchmark_list_tests");
  fmt::print(stderr, "{}", list.errors);
  int exitCode = list.exitCode;
  std::istringstream names(list.output);
  for (std::string name; std::getline(names, name);) {
    const std::string literal = std::regex_replace(name, std::regex(R"([.+*?()\[\]{}|^$\\])"), R"(\$&)");
    const ChildProcess::Outcome outcome = run("--benchmark_filter=^" + literal + "$");
    // From the last rule of the table's head on.
    const std::size_t rows = outcome.output.rfind("--\n");
    fmt::print("{}", rows == std::string::npos ? outcome.output : outcome.output.substr(rows + 3));
    std::fflush(stdout);
    if (outcome.exitCode == 0) continue;
    fmt::print(stderr, "{} failed:\n{}", name, outcome.errors);
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> command(argv, argv + argc);
  const bool isAlone = command.back() == Alone;
  if (isAlone) --argc;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!isAlone) return RunEachAlone(command);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
