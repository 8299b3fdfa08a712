#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kestrapine {

/// Passes connections to a server on a loopback port, and can lose an answer on the way back: the server
/// has done what it was asked, but its caller hears nothing, as over a network whose answer comes too late.
class Relay {
 public:
  explicit Relay(int serverPort);
  Relay(const Relay&) = delete;
  ~Relay();

  /// What `--server` takes.
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

  /// What the server answers to the next request whose first line begins so, such as "POST /db/entries/",
  /// and to any that follow it on its connection, goes nowhere.
  void LoseAnswerTo(const std::string& requestStart);
  /// Whether an answer has been lost since the last `LoseAnswerTo`.
  bool HasLost() const { return hasLost; }

 private:
  void Accept();
  void Pass(int client);
  /// Whether this chunk from a caller begins the request whose answer is to be lost.
  bool IsToLose(std::string_view chunk);

  int serverPort;
  int listener;
  int port = 0;
  std::mutex mutex;
  std::string toLose;
  std::atomic<bool> hasLost = false;
  std::atomic<bool> isStopping = false;
  std::vector<std::thread> connections;
  std::thread acceptor;
};

}  // namespace kestrapine
