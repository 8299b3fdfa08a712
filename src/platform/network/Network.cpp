/*
 * Passes requests to the back end and reports an answer, a failure or a time-out for them.
 * Dispatch wraps a request in a Delivery that the pending list and a Courier share, and Release
 * hands it to the courier unless the mode holds it back or fails it. WatchDeadlines reposts itself
 * to the main thread while anything is pending, fails what is overdue and drops what is over. The
 * pending list, the mode and the instance pointer have no lock, so the code that uses them has to
 * stay on the main thread.
 */
#include "platform/network/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "platform/network/Courier.h"
#include "platform/network/HttpTransport.h"
#include "platform/network/LocalTransport.h"

namespace kestrapine::platform {
namespace {

constexpr const char* LocalStoreName = "backend.db";
constexpr std::chrono::seconds QuitGrace(2);

Network* instance = nullptr;
Network::Mode mode = Network::Mode::On;
bool isWatchingDeadlines = false;

bool HasOutsideInterface() {
  ifaddrs* interfaces = nullptr;
  // When the interfaces cannot be listed, an outside one is assumed, so that requests are not
  // ruled out without evidence.
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
    found = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

Failure FailureOf(const Reply& reply) {
  // Text that is not JSON gives a discarded value instead of an exception, and find on anything
  // but an object gives end(). An HTML error page with status 502 thus ends as "HTTP status 502".
  const auto body = nlohmann::json::parse(reply.body, nullptr, false);
  const auto error = body.find("error");
  if (error != body.end() && error->is_string()) return {error->get<std::string>(), reply.status};
  return {"HTTP status " + std::to_string(reply.status), reply.status};
}

}  // namespace

Network::Network(std::string url) : serverUrl(std::move(url)) {
  if (serverUrl.empty()) {
    const std::filesystem::path store = Application::Settings().dataFolder / LocalStoreName;
    // With a single courier, front() and back() are the same, so pictures share its queue.
    couriers.push_back(std::make_unique<Courier>(std::make_unique<LocalTransport>(store)));
  } else {
    auto transport = std::make_unique<HttpTransport>(serverUrl);
    needsNoInterface = transport->IsLoopback();
    couriers.push_back(std::make_unique<Courier>(std::move(transport)));
    // A second thread with its own connection, so that a slow picture does not hold up other
    // requests.
    couriers.push_back(std::make_unique<Courier>(std::make_unique<HttpTransport>(serverUrl)));
  }
  // Set last, so that an exception for a bad address leaves no dangling pointer.
  instance = this;
}

Network::~Network() {
  instance = nullptr;
  for (const Pending& request : pending) {
    Parcel& parcel = request.delivery->parcel;
    // Reads are given up first, which leaves the grace period to the writes. Those all go through
    // the first courier.
    if (parcel.request.method == server::Method::Get) parcel.isAbandoned = true;
  }
  couriers.front()->AwaitIdle(QuitGrace);
  // The couriers' destructors join their threads after this body. Abandoned parcels are skipped
  // there, or cut short over HTTP, instead of each running to its time-out.
  for (const Pending& request : pending) request.delivery->parcel.isAbandoned = true;
}

Task<> Network::CheckDependencies() {
  if (!instance) return FailedTask<Done>("there is no back end");
  if (!instance->serverUrl.empty() && !HttpTransport::IsSupported(instance->serverUrl)) {
    return FailedTask<Done>("the HTTP library has no TLS");
  }
  const Task<> available;
  available.Finish(Done{});
  return available;
}

bool Network::IsReachable() {
  return mode != Mode::Off && (!instance || instance->needsNoInterface || HasOutsideInterface());
}

std::string Network::ServerUrl() {
  return instance ? instance->serverUrl : "";
}

Task<> Network::Send(server::Request request) {
  return Send<Done>(std::move(request), [](const Reply&) { return Done{}; });
}

void Network::SetMode(Mode newMode) {
  AwaitRequests();
  mode = newMode;
  if (!instance) return;
  // Requests kept back by Hold go out now, or fail at once if the new mode is Off. Release ignores
  // those already let go.
  for (Pending& request : instance->pending) instance->Release(request);
}

void Network::AwaitRequests() {
  if (!instance) return;
  for (const auto& courier : instance->couriers) courier->AwaitIdle(2 * RequestTimeout);
}

void Network::Dispatch(server::Request request, std::function<void(const Result<Reply>&)> onOutcome) {
  if (!instance) return onOutcome(Failure{"there is no back end"});

  const auto delivery = std::make_shared<Delivery>();
  delivery->onOutcome = [token = request.token,
                         onOutcome = std::move(onOutcome)](const Result<Reply>& reply) {
    if (!reply || reply->status == static_cast<int>(server::Status::Ok)) return onOutcome(reply);
    // A wrong password brings the same status, but that request bears no token, so no token is
    // reported as refused.
    if (reply->status == static_cast<int>(server::Status::SignedOut) && !token.empty()) {
      // The outcome may arrive on a courier's thread, so the signal is posted to the main one.
      MainThread::Post([token] { tokenRefused.Emit(token); });
    }
    onOutcome(FailureOf(*reply));
  };
  delivery->parcel.request = std::move(request);
  delivery->isAnswerLost = mode == Mode::Late;
  delivery->parcel.madeAt = Time::WallClock();
  // Listed before Release, so that the deadline also covers a request that is held back.
  instance->pending.push_back({delivery, Time::UnscaledNow() + RequestTimeout.count()});
  instance->Release(instance->pending.back());
  if (!std::exchange(isWatchingDeadlines, true)) MainThread::Post(WatchDeadlines);
}

void Network::Release(Pending& request) {
  if (!request.isHeld || mode == Mode::Hold) return;
  request.isHeld = false;
  if (mode == Mode::Off)
    return request.delivery->Finish(Failure{"the network is unreachable", NoAnswer::Unreachable});
  const server::Request& message = request.delivery->parcel.request;
  const bool fetchesPicture = message.method == server::Method::Get && message.target.starts_with("/files/");
  (fetchesPicture ? couriers.back() : couriers.front())->Add(request.delivery);
}

void Network::WatchDeadlines() {
  isWatchingDeadlines = false;
  if (!instance) return;
  for (const Pending& request : instance->pending) {
    if (Time::UnscaledNow() < request.deadline) continue;
    // Finish has to come before the parcel is abandoned: the abort makes the worker report
    // Unreachable, which could otherwise get in ahead of the time-out.
    request.delivery->Finish(Failure{"the request timed out", NoAnswer::TimedOut});
    request.delivery->parcel.isAbandoned = true;
  }
  std::erase_if(instance->pending, [](const Pending& request) { return request.delivery->isOver.load(); });
  isWatchingDeadlines = !instance->pending.empty();
  if (isWatchingDeadlines) MainThread::Post(WatchDeadlines);
}

}  // namespace kestrapine::platform
