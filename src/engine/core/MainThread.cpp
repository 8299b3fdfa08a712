#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace kestrapine {
namespace {

struct Inbox {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

/// Never destroyed: a worker may still post while the process ends.
Inbox& TheInbox() {
  static Inbox* const inbox = new Inbox;
  return *inbox;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  const std::scoped_lock lock(TheInbox().mutex);
  TheInbox().work.push_back(std::move(work));
}

void MainThread::RunPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(TheInbox().mutex);
    due.swap(TheInbox().work);
  }
  for (const auto& work : due) LogExceptions(work);
}

}  // namespace kestrapine
