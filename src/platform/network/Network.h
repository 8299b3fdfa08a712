#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "platform/network/Transport.h"

namespace kestrapine::platform {

class Courier;
struct Delivery;

/// The game's link to the back end. The application owns the one instance; without it every request
/// fails. Requests arrive in the order they were made, except that pictures are fetched alongside.
class Network {
 public:
  enum class Mode {
    On,
    /// Unreachable, and requests fail.
    Off,
    /// Reachable, but requests wait for another mode or their time-out.
    Hold,
    /// Requests made now reach the back end, but their answers are lost, so that they time out.
    Late,
  };

  /// With no address the back end runs in this process, on a file in the data folder. Throws for a bad one.
  explicit Network(std::string serverUrl);
  /// Gives writes that are under way a moment to arrive.
  ~Network();

  /// Fails when this machine lacks what it takes to reach the back end. It sends nothing.
  static Task<> CheckDependencies();
  static bool IsReachable();
  /// Empty for the back end in this process.
  static std::string ServerUrl();

  /// The task fails after `RequestTimeout` on the engine's clock, for an error answer (whose status is then
  /// the failure's code), or when `read` throws. `read` runs on a worker thread.
  template <class T>
  static Task<T> Send(server::Request request, std::function<T(const Reply&)> read) {
    const Task<T> task;
    Dispatch(std::move(request), [task, read = std::move(read)](const Result<Reply>& reply) {
      try {
        task.Finish(reply ? Result<T>(read(*reply)) : Result<T>(reply.Error()));
      } catch (const std::exception&) {
        task.Finish(Failure{"the answer cannot be read", static_cast<int>(server::Status::Fault)});
      }
    });
    return task;
  }
  static Task<> Send(server::Request request);

  /// The back end has refused this token.
  static inline Signal<const std::string&> tokenRefused;

  // For tools and tests.

  static void SetMode(Mode mode);
  /// Blocks until what has been sent is answered; the tasks then finish with the next frame.
  static void AwaitRequests();

 private:
  struct Pending {
    std::shared_ptr<Delivery> delivery;
    /// By `Time::UnscaledNow`.
    double deadline = 0;
    bool isHeld = true;
  };

  static void Dispatch(server::Request request, std::function<void(const Result<Reply>&)> onOutcome);
  static void WatchDeadlines();
  void Release(Pending& request);

  std::string serverUrl;
  bool needsNoInterface = true;
  std::vector<Pending> pending;
  /// The last one fetches pictures.
  std::vector<std::unique_ptr<Courier>> couriers;
};

/// A task that fails without anything being sent.
template <class T>
Task<T> FailedTask(std::string message) {
  const Task<T> task;
  task.Finish(Failure{std::move(message)});
  return task;
}

}  // namespace kestrapine::platform
