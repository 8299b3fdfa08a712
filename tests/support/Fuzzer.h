#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace kestrapine {

/// Damages good input for a reader of outside data, in the same ways in every run:
///
///     Fuzzer fuzzer;
///     for (int round = 0; round < Fuzzer::Rounds(2000); ++round) Check(fuzzer.Mutate(good));
class Fuzzer {
 public:
  explicit Fuzzer(std::uint32_t seed = 1) : random(seed) {}

  /// `brief`, or a hundred times as many in a long run.
  static int Rounds(int brief);

  /// Changes, drops, repeats or inserts bytes in a few places, or cuts the end off. In JSON it also swaps
  /// values for awkward ones, which keeps the text well-formed.
  std::string Mutate(std::string bytes);

 private:
  std::size_t Below(std::size_t end) { return random() % end; }
  void MutateOnce(std::string& bytes);

  std::mt19937 random;
};

}  // namespace kestrapine
