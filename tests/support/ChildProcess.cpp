/*
 * Starts a program with its input and output on one socket and its errors in a file, then talks to
 * it by lines or runs it to its end. The constructor forks, and `Wait` collects the exit code once
 * and remembers it. The destructor kills and collects a program that is still running.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

constexpr int CannotRun = 127;
constexpr int KilledBase = 128;

int Checked(int result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

[[noreturn]] void Become(char* const* command, int socket, int errors) {
  // The kernel kills the program when the thread that started it ends, so that thread must live as
  // long as the program is needed.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(socket, STDIN_FILENO);
  dup2(socket, STDOUT_FILENO);
  dup2(errors, STDERR_FILENO);
  execvp(command[0], command);
  std::perror(command[0]);
  // `_exit` skips the exit handlers and stream buffers copied from the test process.
  _exit(CannotRun);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& errorFile) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  const int errors =
      Checked(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), "open");
  // Unlike a pipe, a socket can be written to after the program died without a signal for the test.
  int ends[2];
  Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), "socketpair");
  id = Checked(fork(), "fork");
  if (id == 0) Become(words.data(), ends[1], errors);
  // With this copy left open, reading would not reach an end after the program exits.
  close(ends[1]);
  close(errors);
  socket = ends[0];
  output = fdopen(socket, "r");
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
  std::fclose(output);
}

ChildProcess::Outcome ChildProcess::Run(std::vector<std::string> command) {
  const TempFolder folder;
  ChildProcess process(std::move(command), folder / "errors");
  shutdown(process.socket, SHUT_WR);
  std::string text;
  for (int byte; (byte = getc_unlocked(process.output)) != EOF;) text += static_cast<char>(byte);
  // Braces evaluate from left to right, so the errors are read only after the program has ended.
  return {process.Wait(), text, Files::Read(folder / "errors")};
}

std::string ChildProcess::Built(const std::string& program) {
  return Device::ProgramFolder().parent_path() / "bin" / program;
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string text = line + '\n';
  send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  for (int byte; (byte = getc_unlocked(output)) != EOF; line += static_cast<char>(byte)) {
    if (byte == '\n') return line;
  }
  return std::nullopt;
}

void ChildProcess::Signal(int signal) {
  // Once the program has been collected, its id may belong to another process.
  if (!exitCode) kill(id, signal);
}

int ChildProcess::Wait() {
  if (exitCode) return *exitCode;
  shutdown(socket, SHUT_WR);
  int status = 0;
  while (waitpid(id, &status, 0) < 0 && errno == EINTR) continue;
  // A program killed by signal 9 gives 128 + 9 = 137.
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : KilledBase + WTERMSIG(status);
  return *exitCode;
}

}  // namespace kestrapine
