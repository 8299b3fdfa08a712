#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/frame/Step.h"

namespace kestrapine::bake {

/// Brings a baked folder up to date. A ledger in the folder holds what each step last read and wrote;
/// files that no step wrote are left alone.
class Oven {
 public:
  struct Report {
    int stepsRun = 0;
    int filesWritten = 0;
    int filesRemoved = 0;
    /// One for each step that failed, which keeps its earlier outputs and is tried again next time.
    std::vector<std::string> errors;
  };

  static Report Bake(const std::vector<Step>& steps, const std::filesystem::path& folder);

 private:
  struct Entry {
    std::string inputs;
    std::vector<std::string> outputs;
  };
  using Ledger = std::map<std::string, Entry>;

  explicit Oven(std::filesystem::path folder) : folder(std::move(folder)) {}

  Ledger ReadLedger() const;
  void WriteLedger() const;
  bool IsFresh(const Step& step, const Fingerprint& inputs);
  void RunAll(const std::vector<Step>& steps);
  void Run(const Step& step);
  void RemoveStaleFiles(const Ledger& before);

  std::filesystem::path folder;
  /// Guards what follows, and the folder, while steps run.
  std::mutex mutex;
  Ledger ledger;
  Report report;
};

}  // namespace kestrapine::bake
