/*
 * Runs a worker thread that takes deliveries from the front of a queue, hands their parcels to the
 * transport and reports outcomes through Finish. One mutex guards the queue and the stop flag, and
 * one condition variable announces changes to either.
 */
#include "platform/network/Courier.h"

namespace kestrapine::platform {

void Delivery::Finish(const Result<Reply>& outcome) {
  // The exchange lets one caller through, so a worker's answer and a time-out cannot both report.
  if (!isOver.exchange(true)) onOutcome(outcome);
}

Courier::Courier(std::unique_ptr<Transport> transport)
    : transport(std::move(transport)), thread(&Courier::Work, this) {}

Courier::~Courier() {
  {
    const std::scoped_lock lock(mutex);
    isStopping = true;
  }
  changed.notify_all();
  thread.join();
}

void Courier::Add(std::shared_ptr<Delivery> delivery) {
  const std::scoped_lock lock(mutex);
  queue.push_back(std::move(delivery));
  changed.notify_all();
}

void Courier::AwaitIdle(std::chrono::seconds atMost) {
  std::unique_lock lock(mutex);
  if (!queue.empty()) changed.wait_for(lock, atMost, [this] { return queue.empty(); });
}

void Courier::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return isStopping || !queue.empty(); });
    if (queue.empty()) return;
    // The reference holds without the lock: push_back on a deque moves no elements, and only this
    // thread pops.
    Delivery& delivery = *queue.front();
    lock.unlock();
    if (!delivery.parcel.isAbandoned) {
      const Result<Reply> outcome = Deliver(delivery.parcel);
      if (!delivery.isAnswerLost) delivery.Finish(outcome);
    }
    lock.lock();
    // Popped after delivery, so that for AwaitIdle an empty queue means nothing is under way.
    queue.pop_front();
    changed.notify_all();
  }
}

Result<Reply> Courier::Deliver(const Parcel& parcel) {
  try {
    return transport->Deliver(parcel);
  } catch (const std::exception& error) {
    return Failure{error.what()};
  }
}

}  // namespace kestrapine::platform
