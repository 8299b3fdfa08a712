/*
 * Runs the steps whose inputs changed or whose outputs are gone, then tidies the folder. Bake
 * seeds the new ledger with each step's earlier entry, runs the steps, deletes outputs that no
 * step claims any more and saves the ledger last. Worker threads take the ordinary steps while the
 * calling thread takes those that use the engine. Both go through Run, which locks the mutex round
 * the shared ledger, report and file writes.
 */
#include "bake/frame/Oven.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "bake/frame/Disk.h"
#include "content/kit/ContentError.h"

namespace kestrapine::bake {
namespace {

constexpr const char* LedgerName = ".ledger.json";

}  // namespace

Oven::Report Oven::Bake(const std::vector<Step>& steps, const std::filesystem::path& folder) {
  Oven oven(folder);
  const Ledger before = oven.ReadLedger();
  for (const Step& step : steps) {
    const auto earlier = before.find(step.name);
    // Carrying over the earlier entry lets IsFresh compare with it, and lets a failed step keep
    // its claim on its old files.
    const bool isNew =
        oven.ledger.emplace(step.name, earlier == before.end() ? Entry{} : earlier->second).second;
    content::Require(isNew, "two steps are named {}", step.name);
  }
  oven.RunAll(steps);
  oven.RemoveStaleFiles(before);
  oven.WriteLedger();
  // Errors arrive in whatever order the threads finish; sorting makes the report steady.
  std::sort(oven.report.errors.begin(), oven.report.errors.end());
  return oven.report;
}

Oven::Ledger Oven::ReadLedger() const {
  Ledger read;
  if (!std::filesystem::exists(folder / LedgerName)) return read;
  // Without exceptions, a broken ledger parses to a value that is no object and counts as empty.
  // Then every step runs, and no file is removed as stale.
  const auto json = nlohmann::json::parse(ReadFile(folder / LedgerName), nullptr, false);
  if (!json.is_object()) return read;
  for (const auto& [name, entry] : json.items()) read[name] = {entry.at("inputs"), entry.at("outputs")};
  return read;
}

void Oven::WriteLedger() const {
  auto json = nlohmann::json::object();
  for (const auto& [name, entry] : ledger)
    json[name] = {{"inputs", entry.inputs}, {"outputs", entry.outputs}};
  WriteIfChanged(folder / LedgerName, json.dump(1));
}

bool Oven::IsFresh(const Step& step, const Fingerprint& inputs) {
  const std::scoped_lock lock(mutex);
  const Entry& entry = ledger.at(step.name);
  // Empty inputs mark a step that is new or failed last time, so it is never fresh.
  return !entry.inputs.empty() && entry.inputs == inputs.Hex() &&
         std::all_of(entry.outputs.begin(), entry.outputs.end(),
                     [&](const std::string& path) { return std::filesystem::exists(folder / path); });
}

void Oven::RunAll(const std::vector<Step>& steps) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands each index to just one worker.
    for (std::size_t index = next++; index < steps.size(); index = next++) {
      if (!steps[index].usesEngine) Run(steps[index]);
    }
  };
  // The hardware count may be 0 when unknown, hence the lower limit of 1. The threads join when
  // this vector goes out of scope, so all steps are done once RunAll returns.
  std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  for (const Step& step : steps) {
    if (step.usesEngine) Run(step);
  }
}

void Oven::Run(const Step& step) {
  try {
    Fingerprint inputs = step.inputs;
    // These files are read only now, when the step's turn comes, so they include what earlier
    // engine steps of this bake wrote.
    for (const std::string& path : step.bakedInputs) inputs.AddFiles(folder / path);
    if (IsFresh(step, inputs)) return;
    Outputs outputs;
    // The slow part runs without the lock, and into memory, so a throw here leaves the folder as
    // it was.
    step.make(outputs);
    const std::scoped_lock lock(mutex);
    Entry entry{.inputs = inputs.Hex()};
    for (const auto& [path, bytes] : outputs) {
      report.filesWritten += WriteIfChanged(folder / path, bytes);
      entry.outputs.push_back(path);
    }
    ledger[step.name] = std::move(entry);
    ++report.stepsRun;
  } catch (const std::exception& error) {
    // Leaving the try block released any lock taken there, so locking again can't deadlock.
    const std::scoped_lock lock(mutex);
    ledger[step.name].inputs.clear();
    report.errors.push_back(fmt::format("{}: {}", step.name, error.what()));
  }
}

// A step that is no longer in the plan is missing from the ledger, so all its old files go unless
// another step now writes them. A path claimed twice is reported under the later step name.
void Oven::RemoveStaleFiles(const Ledger& before) {
  std::set<std::string> current;
  for (const auto& [name, entry] : ledger) {
    for (const std::string& path : entry.outputs) {
      if (!current.insert(path).second)
        report.errors.push_back(fmt::format("{}: another step writes {}", name, path));
    }
  }
  for (const auto& [name, entry] : before) {
    for (const std::string& path : entry.outputs) {
      if (!current.contains(path)) report.filesRemoved += std::filesystem::remove(folder / path);
    }
  }
}

}  // namespace kestrapine::bake
