#pragma once

namespace kestrapine {

/// What the back key can close.
class Closable {
 public:
  virtual void Close() = 0;

 protected:
  ~Closable() = default;
};

}  // namespace kestrapine
