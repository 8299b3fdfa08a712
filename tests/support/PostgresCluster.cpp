/*
 * Sets up a PostgreSQL cluster in a temporary folder and runs its server as a child process. The
 * constructor creates the data with initdb and then calls Start, which returns once the server
 * accepts connections. Data, log and socket share the folder, and Address leads clients to that
 * socket. Restart keeps the data, as only the process is replaced.
 */
#include "tests/support/PostgresCluster.h"

#include <csignal>
#include <thread>

#include <unistd.h>

#include "engine/core/Files.h"

namespace kestrapine {
namespace {

/// PostgreSQL refuses to run as root, so root runs it as "nobody".
constexpr int Nobody = 65534;
// At 50 ms a poll this waits for at least 60 seconds before giving up.
constexpr int StartPolls = 1200;
constexpr std::chrono::milliseconds PollInterval(50);

/// Debian keeps the programs off the PATH.
std::filesystem::path ProgramFolder() {
  std::error_code ignored;
  // With the error code, a missing folder gives an empty loop instead of an exception, and the
  // message below is reached.
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored)) {
    if (exists(version.path() / "bin/initdb")) return version.path() / "bin";
  }
  throw std::runtime_error("PostgreSQL is not installed");
}

}  // namespace

PostgresCluster::PostgresCluster() {
  // The programs run as another user when the test is root, and that user must be able to create
  // files here.
  if (geteuid() == 0 && chown(folder.Path().c_str(), Nobody, Nobody) != 0) {
    throw std::runtime_error("Cannot hand the cluster's folder over");
  }
  // A collation that is not by bytes, as real clusters have.
  const ChildProcess::Outcome made = ChildProcess::Run(
      CommandFor("initdb", {"--username=tester", "--auth=trust", "--no-sync", "--encoding=UTF8", "--locale=C",
                            "--locale-provider=icu", "--icu-locale=en"}));
  if (made.exitCode != 0) throw std::runtime_error("initdb failed: " + made.errors);
  Start();
}

PostgresCluster::~PostgresCluster() {
  Stop();
}

std::string PostgresCluster::Address() const {
  // A host that begins with a slash is the folder of a Unix socket, so it must be the one given to
  // `-k`. The user is the one that initdb created.
  return "postgresql://tester@/postgres?host=" + folder.Path().string();
}

void PostgresCluster::Restart() {
  Stop();
  Start();
}

std::vector<std::string> PostgresCluster::CommandFor(const std::string& program,
                                                     const std::vector<std::string>& arguments) const {
  // `env` and `setpriv` each replace themselves with the program they start, so the signal in Stop
  // reaches the server itself. The death signal ends the server if the test's process dies first.
  std::vector<std::string> command = {"env", "-C", folder.Path(), "LC_ALL=C", "setpriv", "--pdeathsig=QUIT"};
  if (geteuid() == 0) {
    const std::string id = std::to_string(Nobody);
    command.insert(command.end(), {"--reuid", id, "--regid", id, "--clear-groups"});
  }
  command.insert(command.end(), {ProgramFolder() / program, "-D", folder / "data"});
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

void PostgresCluster::Start() {
  postmaster.emplace(CommandFor("postgres", {"-k", folder.Path(), "--listen_addresses=", "--fsync=off",
                                             "--dynamic_shared_memory_type=mmap"}),
                     folder / "log");
  const std::vector<std::string> ask = {ProgramFolder() / "pg_isready", "--dbname", Address()};
  for (int poll = 0; poll < StartPolls; ++poll) {
    std::this_thread::sleep_for(PollInterval);
    // pg_isready exits with 0 only when the server accepts connections, not while it is still
    // starting up.
    if (ChildProcess::Run(ask).exitCode == 0) return;
  }
  throw std::runtime_error("PostgreSQL did not start: " + Files::Read(folder / "log"));
}

void PostgresCluster::Stop() {
  if (!postmaster) return;
  // SIGINT asks for a fast shutdown, which disconnects clients. SIGTERM would wait for them to
  // leave, and a test's open connection would hold up Restart.
  postmaster->Signal(SIGINT);
  postmaster->Wait();
  postmaster.reset();
}

}  // namespace kestrapine
