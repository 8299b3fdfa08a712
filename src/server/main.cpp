/*
 * Runs the back end from the command line. The arguments are parsed into locals first; then one
 * `Backend` is opened on the chosen store, and a single subcommand either serves HTTP until a stop
 * signal or does one operation and exits. An exception from opening the store or from the
 * subcommand is logged and turned into a failing exit code.
 */
#include <csignal>
#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include "server/Backend.h"
#include "server/HttpServer.h"
#include "server/Path.h"

namespace {

using namespace kestrapine::server;

void ParseAddress(const std::string& address, HttpOptions& options) {
  // The last colon separates the port, so that an IPv6 host may hold colons of its own:
  // "[::1]:8600" gives the host "::1", without its brackets, and the port 8600.
  const std::size_t colon = address.rfind(':');
  const auto port = colon == address.npos ? std::nullopt : AsIndex(address.substr(colon + 1));
  if (!port || *port > UINT16_MAX) throw std::invalid_argument("--listen takes HOST:PORT");
  options.host = address.substr(0, colon);
  std::erase_if(options.host, [](char c) { return c == '[' || c == ']'; });
  options.port = *port;
}

/// Each connection takes a descriptor, and the usual soft limit is a thousand.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // A process may raise its soft limit as far as the hard one without privileges. If that fails,
  // the server goes on under the limit it has.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void Serve(Backend& backend, const std::string& address, HttpOptions options) {
  ParseAddress(address, options);
  RaiseDescriptorLimit();

  // Blocked before any thread starts, so that they reach only the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const HttpServer server(backend, options);
  // The port is asked of the server, since with port 0 the options do not hold the one that was
  // taken. `std::endl` flushes, so that a program reading this through a pipe sees the line at
  // once.
  std::cout << fmt::format("Listening on {}:{}", options.host, server.Port()) << std::endl;
  int signal = 0;
  // Holds this thread until SIGINT or SIGTERM. On return the server is destroyed, while the
  // backend that it was given still lives in `main`.
  sigwait(&stopSignals, &signal);
}

std::string ReadStandardInput() {
  return {std::istreambuf_iterator<char>(std::cin), {}};
}

}  // namespace

int main(int argc, char** argv) {
  // Logs go to standard error, which keeps the output of `get` free for piping.
  spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
  BackendOptions backendOptions{.onFault = [](const std::string& fault) { spdlog::error("{}", fault); }};
  HttpOptions httpOptions;
  std::string address = "127.0.0.1:8600";
  std::string path, value, language;

  CLI::App app("The back end of Kestrapine", "kestrapine-server");
  app.set_version_flag("--version", "kestrapine-server " KESTRAPINE_VERSION);
  app.add_option("--store", backendOptions.store, "A SQLite file or a postgresql:// address")->required();
  // Exactly one subcommand has to be given. `fallthrough` lets `--store` stand after it as well;
  // subcommands inherit the setting when they are added, so it comes before them.
  app.require_subcommand(1)->fallthrough();

  CLI::App* serve = app.add_subcommand("serve", "Answer players over HTTP until interrupted");
  serve->add_option("--listen", address, "HOST:PORT; port 0 takes any free one")->capture_default_str();
  serve->add_flag("--behind-proxy", httpOptions.behindProxy, "Take callers' addresses from X-Forwarded-For");
  CLI::App* get = app.add_subcommand("get", "Print a node of the database");
  get->add_option("path", path)->required();
  CLI::App* set = app.add_subcommand("set", "Replace a node of the database");
  set->add_option("path", path)->required();
  set->add_option("json", value, "The value; null removes the node, and - reads standard input")->required();
  CLI::App* close = app.add_subcommand("close-contest", "Rank a language's contest now and start the next");
  close->add_option("language", language, "Such as en")->required();
  // Returns from `main` on bad arguments, and also after --help or --version, so that none of
  // these opens the store.
  CLI11_PARSE(app, argc, argv);

  try {
    Backend backend(backendOptions);
    if (*serve) Serve(backend, address, httpOptions);
    if (*get) std::cout << backend.Get(path) << '\n';
    if (*set) backend.Set(path, value == "-" ? ReadStandardInput() : value);
    if (*close) std::cout << fmt::format("Closed contest {}\n", backend.CloseContest(language));
  } catch (const std::exception& error) {
    spdlog::error("{}", error.what());
    return EXIT_FAILURE;
  }
}
