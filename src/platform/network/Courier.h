#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/network/Transport.h"

namespace kestrapine::platform {

/// A parcel, and who hears what became of it.
struct Delivery {
  Parcel parcel;
  /// Runs once, on any thread.
  std::function<void(const Result<Reply>&)> onOutcome;
  std::atomic<bool> isOver = false;
  /// Delivered, but what came back is not heard of.
  bool isAnswerLost = false;

  void Finish(const Result<Reply>& outcome);
};

/// A thread that takes deliveries over one transport, in the order given.
class Courier {
 public:
  explicit Courier(std::unique_ptr<Transport> transport);
  /// First works through what is queued, passing over abandoned parcels.
  ~Courier();

  void Add(std::shared_ptr<Delivery> delivery);
  void AwaitIdle(std::chrono::seconds atMost);

 private:
  void Work();
  Result<Reply> Deliver(const Parcel& parcel);

  std::unique_ptr<Transport> transport;
  std::mutex mutex;
  std::condition_variable changed;
  /// The first stays here while it is delivered.
  std::deque<std::shared_ptr<Delivery>> queue;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace kestrapine::platform
