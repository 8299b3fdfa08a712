#pragma once

namespace kestrapine {

/// A loopback port that the system gives to nobody else, though a server that names it may listen there.
/// While none does, connections are refused.
class ReservedPort {
 public:
  ReservedPort();
  ReservedPort(const ReservedPort&) = delete;
  ~ReservedPort();

  int Number() const { return number; }

 private:
  int holder;
  int number = 0;
};

}  // namespace kestrapine
