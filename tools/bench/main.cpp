/*
 * Runs every selected benchmark in a child process of its own and joins the results. The same
 * program plays both parts: started normally, it asks a child for the list of names, then starts
 * one child per name with a filter that matches just that name. A child is known by a marker as
 * its last word, and hands over to the benchmark library. Options for an output file are taken
 * from the command first, so that children write separate parts, which are merged at the end.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

using namespace kestrapine;

namespace {

// Has to be the last word, since `main` looks nowhere else for it and hides it from the library by
// shortening `argc`.
constexpr std::string_view Alone = "--alone";
constexpr std::string_view OutOption = "--benchmark_out=";
constexpr std::string_view OutFormatOption = "--benchmark_out_format=";
constexpr std::string_view RepetitionsOption = "--benchmark_repetitions=";

/// Takes the option out of `words`, and gives its value.
std::optional<std::string> TakeOption(std::vector<std::string>& words, std::string_view option) {
  // The option includes its "=", so "--benchmark_out=" does not also take
  // "--benchmark_out_format=". Repeated options are all removed.
  std::optional<std::string> value;
  std::erase_if(words, [&](const std::string& word) {
    if (!word.starts_with(option)) return false;
    value = word.substr(option.size());
    return true;
  });
  return value;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Each child writes a file of its own, and the rows of them all go into the one that was asked for.
class OutFiles {
 public:
  // Changes the caller's command: the children must not get the original file name, or they would
  // overwrite one another's results.
  explicit OutFiles(std::vector<std::string>& command)
      : out(TakeOption(command, OutOption)), format(TakeOption(command, OutFormatOption).value_or("json")) {}

  /// For the next child.
  std::vector<std::string> Options() {
    if (!out) return {};
    // The number is read before the part is added, so the files are 0.json, 1.json and so on.
    parts.push_back(folder / fmt::format("{}.{}", parts.size(), format));
    return {fmt::format("{}{}", OutOption, parts.back().string()),
            fmt::format("{}{}", OutFormatOption, format)};
  }

  /// False, having said so, when the file cannot be written.
  bool Merge() const {
    if (!out) return true;
    std::ofstream file(*out);
    Write(file);
    // Closing flushes what is still buffered, so that a failure there shows in the check below
    // too.
    file.close();
    if (file) return true;
    fmt::print(stderr, "Could not write {}\n", *out);
    return false;
  }

 private:
  void Write(std::ofstream& file) const {
    if (format == "json") {
      nlohmann::ordered_json whole;
      for (const std::filesystem::path& part : parts) {
        // A child that failed may leave no file or half of one. Parsing then gives a discarded
        // value instead of throwing, and the part is skipped.
        const auto one = nlohmann::ordered_json::parse(Read(part), nullptr, false);
        if (one.is_discarded()) continue;
        // The context comes from the first part that can be parsed; later parts add just their
        // rows.
        if (whole.is_null())
          whole = {{"context", one["context"]}, {"benchmarks", nlohmann::ordered_json::array()}};
        for (const auto& row : one["benchmarks"]) whole["benchmarks"].push_back(row);
      }
      file << whole.dump(2) << '\n';
      return;
    }
    // The machine is told of once, and a table's head only where its columns change.
    std::string lastHead;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      std::string text = Read(parts[i]);
      if (format == "csv") {
        // The first part keeps the text before its head, and later ones lose it. If three parts
        // have the heads A, A and B, the file gets A, two sets of rows, B and the last rows.
        const std::size_t head = text.find("\nname,");
        if (head != std::string::npos && i > 0) text.erase(0, head + 1);
        const std::size_t headStart = i > 0 || head == std::string::npos ? 0 : head + 1;
        const std::string headLine = text.substr(headStart, text.find('\n', headStart) - headStart);
        if (headLine == lastHead) text.erase(headStart, headLine.size() + 1);
        lastHead = headLine;
      }
      file << text;
    }
  }

  std::optional<std::string> out;
  std::string format;
  TempFolder folder;
  std::vector<std::filesystem::path> parts;
};

/// The game can start only once in a process, so each benchmark gets one of its own.
int RunEachAlone(std::vector<std::string> command) {
  // Must come before the first `run`, because it takes the output options out of the `command`
  // that `run` copies.
  OutFiles outFiles(command);
  const auto run = [&command](const std::vector<std::string>& options) {
    std::vector<std::string> words = command;
    words.insert(words.end(), options.begin(), options.end());
    words.emplace_back(Alone);
    return ChildProcess::Run(words);
  };
  // A filter given by the caller is still in the command and so narrows this list.
  const ChildProcess::Outcome list = run({"--benchmark_list_tests"});
  fmt::print(stderr, "{}", list.errors);
  int exitCode = list.exitCode;
  std::istringstream names(list.output);
  for (std::string name; std::getline(names, name);) {
    // The name is matched as plain text, so "f.g" becomes "f\.g". The anchors added below keep
    // "quality:1" from also running "quality:10".
    const std::string literal = std::regex_replace(name, std::regex(R"([.+*?()\[\]{}|^$\\])"), R"(\$&)");
    std::vector<std::string> options = outFiles.Options();
    options.push_back("--benchmark_filter=^" + literal + "$");
    const ChildProcess::Outcome outcome = run(options);
    // From the last rule of the table's head on.
    const std::size_t rows = outcome.output.rfind("--\n");
    fmt::print("{}", rows == std::string::npos ? outcome.output : outcome.output.substr(rows + 3));
    // Shows this result before the next child starts.
    std::fflush(stdout);
    if (outcome.exitCode == 0) continue;
    fmt::print(stderr, "{} failed:\n{}", name, outcome.errors);
    // A failed benchmark does not stop the rest, but the whole run then ends with 1.
    exitCode = 1;
  }
  if (!outFiles.Merge()) exitCode = 1;
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // Copied before `Initialize`, which removes the library's options from `argv`; the children need
  // them.
  const std::vector<std::string> command(argv, argv + argc);
  const bool isAlone = command.back() == Alone;
  if (isAlone) --argc;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!isAlone) {
    // A copy is searched, so an accepted "=1" stays in the command.
    std::vector<std::string> words = command;
    if (TakeOption(words, RepetitionsOption).value_or("1") != "1") {
      fmt::print(stderr,
                 "{}N is refused: the game starts only once in a process, so a benchmark cannot run twice in "
                 "its own. Run the bench again for another round.\n",
                 RepetitionsOption);
      return 1;
    }
    return RunEachAlone(command);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
