/*
 * Runs the server program on a test's store, either as a lasting process or for a single
 * operator's command. Both build their arguments with CommandLine, so they work on the same store.
 */
#include "tests/support/ServerProcess.h"

#include "engine/core/Files.h"

namespace kestrapine {
namespace {

std::vector<std::string> CommandLine(const TestStore& store, std::vector<std::string> command) {
  command.insert(command.begin(), ChildProcess::Built("kestrapine-server"));
  command.insert(command.end(), {"--store", store.Location()});
  return command;
}

}  // namespace

ServerProcess::ServerProcess(const TestStore& store, int wantedPort)
    : process(CommandLine(store, {"serve", "--listen", "127.0.0.1:" + std::to_string(wantedPort)}),
              store.folder / "server.log") {
  // Waits for the server's first line, so its port is known before a test connects.
  const std::optional<std::string> listening = process.ReadLine();
  if (!listening)
    throw std::runtime_error("The server did not start: " + Files::Read(store.folder / "server.log"));
  port = std::stoi(listening->substr(listening->rfind(':') + 1));
}

int ServerProcess::Stop(int signal) {
  process.Signal(signal);
  return process.Wait();
}

std::string ServerProcess::Operate(const TestStore& store, std::vector<std::string> command) {
  const ChildProcess::Outcome outcome = ChildProcess::Run(CommandLine(store, std::move(command)));
  if (outcome.exitCode != 0) throw std::runtime_error(outcome.errors);
  return outcome.output;
}

}  // namespace kestrapine
