/*
 * Serves HTTP/1.1 with one network thread for all sockets and thread pools for the calls into the
 * Backend, which block. A Session reads a header and a body, posts the request to a pool and has
 * the response posted back, so parser and buffers stay with the network thread. After the answer
 * it either reads the next header or shuts down and drains. The Listener accepts connections,
 * repeats the upkeep and owns all that the sessions refer to except the Backend.
 */
#include "server/HttpServer.h"

#include <algorithm>
#include <optional>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/core.h>

#include "server/Backend.h"
#include "server/Limits.h"

namespace kestrapine::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::size_t ReadThreads = 6;
constexpr std::size_t WriteThreads = 6;
constexpr std::size_t SignInThreads = 3;
constexpr std::size_t BufferBytes = 16 * 1024;
constexpr std::chrono::seconds UpkeepInterval(1);
constexpr std::chrono::milliseconds AcceptRetryDelay(100);

/// Separate queues, so that neither hashing passwords nor waiting for a lock holds up reads.
struct Workers {
  asio::thread_pool reads{ReadThreads};
  asio::thread_pool writes{WriteThreads};
  asio::thread_pool signIns{SignInThreads};

  asio::thread_pool& For(const Request& request) {
    // The method is tested first, so a GET or HEAD never takes up a sign-in thread, whatever its
    // target.
    if (request.method == Method::Get) return reads;
    return request.target.find("auth/sign") == std::string::npos ? writes : signIns;
  }
};

std::optional<Method> MethodOf(http::verb verb) {
  switch (verb) {
    case http::verb::get:
    case http::verb::head:
      return Method::Get;
    case http::verb::post:
      return Method::Post;
    case http::verb::put:
      return Method::Put;
    case http::verb::patch:
      return Method::Patch;
    case http::verb::delete_:
      return Method::Delete;
    default:
      return std::nullopt;
  }
}

std::string BearerTokenOf(const http::fields& fields) {
  const boost::beast::string_view scheme = "Bearer ";
  const auto value = fields[http::field::authorization];
  // A missing or short header fails this comparison, so the `substr` below cannot start past the
  // end.
  if (!boost::beast::iequals(value.substr(0, scheme.size()), scheme)) return "";
  return std::string(value.substr(scheme.size()));
}

/// Empty when the header is missing. Whatever stands before the last address came from the caller.
std::string ForwardedAddressOf(const http::fields& fields) {
  std::string addresses;
  // The last of several such headers wins.
  for (auto [field, end] = fields.equal_range("X-Forwarded-For"); field != end; ++field) {
    addresses = std::string(field->value());
  }
  // "a, b, c" gives "c". With a single address nothing is found, and `npos + 1` wraps to 0, which
  // keeps the whole text.
  return addresses.substr(addresses.find_last_of(", ") + 1);
}

/// What a caller is counted as. One machine is given a whole IPv6 network of 64 bits, so that is one caller;
/// an IPv4 address written as IPv6 is the IPv4 one.
std::string CallerOf(const std::string& address) {
  error_code error;
  const asio::ip::address parsed = asio::ip::make_address(address, error);
  // Text that does not parse is counted just as it stands.
  if (error || !parsed.is_v6()) return address;
  asio::ip::address_v6 v6 = parsed.to_v6();
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
  asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
  // The last 8 of the 16 bytes are cleared, so all addresses that share the first 8 give the same
  // text.
  std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::string FormatHeader(const Response& response, bool keepAlive) {
  const auto status = static_cast<http::status>(response.status);
  return fmt::format(
      "HTTP/1.1 {} {}\r\nDate: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
      "X-Content-Type-Options: nosniff\r\nConnection: {}\r\n\r\n",
      static_cast<int>(status), std::string(http::obsolete_reason(status)),
      FormatUtc(SystemTime(), "%a, %d %b %Y %H:%M:%S GMT"), response.contentType, response.body.size(),
      keepAlive ? "keep-alive" : "close");
}

/// One connection. It lives as long as an operation of its own is under way.
class Session : public std::enable_shared_from_this<Session> {
 public:
  // `this->socket` is the member; the parameter of the same name has already been moved from. The
  // peer's address is kept as text because a socket cannot tell it once the connection is gone.
  Session(tcp::socket socket, Backend& backend, Workers& workers, const HttpOptions& options)
      : socket(std::move(socket)),
        deadline(this->socket.get_executor()),
        backend(backend),
        workers(workers),
        options(options) {
    error_code ignored;
    this->socket.set_option(tcp::no_delay(true), ignored);
    peer = this->socket.remote_endpoint(ignored).address().to_string();
  }

  void ReadHeader() {
    // A parser reads one message only, so each request gets a new one. The buffer is kept, since
    // it may already hold the start of the next request.
    parser.emplace();
    parser->body_limit(limits::BodyBytes);
    StartDeadline();
    http::async_read_header(socket, buffer, *parser, Then(&Session::InviteBody));
  }

 private:
  using Step = void (Session::*)();

  /// A completion handler that goes on with the step unless the operation failed.
  std::function<void(error_code, std::size_t)> Then(Step step) {
    // Each pending handler owns the session. When a step starts no further operation, the last
    // owner goes and the destructor closes the socket.
    return [self = shared_from_this(), step](error_code error, std::size_t) {
      error ? self->Fail(error) : (*self.*step)();
    };
  }

  void InviteBody() {
    static constexpr std::string_view Invitation = "HTTP/1.1 100 Continue\r\n\r\n";
    // A request without a body is complete once its header is read.
    if (parser->is_done()) return Dispatch();
    StartDeadline();
    // Some callers hold the body back until they are invited, and without the invitation both
    // sides would wait.
    if (!boost::beast::iequals(parser->get()[http::field::expect], "100-continue")) return ReadBody();
    asio::async_write(socket, asio::buffer(Invitation.data(), Invitation.size()), Then(&Session::ReadBody));
  }

  void ReadBody() { http::async_read(socket, buffer, *parser, Then(&Session::Dispatch)); }

  void Dispatch() {
    auto& message = parser->get();
    const std::optional<Method> method = MethodOf(message.method());
    if (!method) return Send(Response::Error(Status::Malformed, "unknown method"), false);

    const std::string forwarded = options.behindProxy ? ForwardedAddressOf(message) : "";
    // The request owns its text, so the worker never touches the parser. The parser must still
    // stay until Send, which asks it for the method and keep-alive.
    Request request{*method,
                    std::string(message.target()),
                    std::move(message.body()),
                    BearerTokenOf(message),
                    CallerOf(forwarded.empty() ? peer : forwarded),
                    std::string(message["Idempotency-Key"])};
    // The deadline is for the caller, not for the time the back end takes. Send starts it again.
    deadline.cancel();
    asio::thread_pool& pool = workers.For(request);
    asio::post(pool, [self = shared_from_this(), request = std::move(request)]() mutable {
      Response response = self->backend.Handle(request);
      // Fetched before the call below, which moves `self` away.
      const auto executor = self->socket.get_executor();
      asio::post(executor, [self = std::move(self), response = std::move(response)] {
        self->Send(response, self->parser->keep_alive());
      });
    });
  }

  void Fail(error_code error) {
    // After these errors part of the request is still unread, so the start of a next one cannot be
    // found and the connection has to close.
    if (error == http::error::body_limit || error == http::error::header_limit ||
        error == http::error::buffer_overflow) {
      return Send(Response::Error(Status::TooLarge, "the request is too large"), false);
    }
    // Only errors of the HTTP parser share this category. End of stream is one of them, but means
    // that the caller hung up between requests. That, a timeout or a lost connection gets no
    // answer, and the session simply ends.
    const bool isMalformed = error.category() == make_error_code(http::error::bad_method).category() &&
                             error != http::error::end_of_stream;
    if (isMalformed) Send(Response::Error(Status::Malformed, "malformed request"), false);
  }

  void Send(const Response& response, bool keepAlive) {
    // A member, because the text must outlive this call until the write is done.
    outgoing = FormatHeader(response, keepAlive);
    // A HEAD is handled as a GET, so its Content-Length still tells the size of the body left out
    // here.
    if (parser->get().method() != http::verb::head) outgoing += response.body;
    StartDeadline();
    asio::async_write(socket, asio::buffer(outgoing),
                      Then(keepAlive ? &Session::ReadHeader : &Session::Finish));
  }

  void Finish() {
    error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    Drain();
  }

  /// Closing with input unread would reset the connection, and the caller might never see the answer.
  void Drain() {
    // What is read gets thrown away, so draining takes no more memory however much arrives. It
    // ends when the caller closes or when the deadline set in Send does.
    buffer.clear();
    socket.async_read_some(buffer.prepare(BufferBytes), Then(&Session::Drain));
  }

  void StartDeadline() {
    // Setting a new time cancels the earlier wait, whose handler then sees an error and returns.
    // The weak pointer keeps the timer from prolonging the session, and closing the socket makes
    // the pending operation fail, which lets it go.
    deadline.expires_after(options.patience);
    deadline.async_wait([weak = weak_from_this()](error_code cancelled) {
      const std::shared_ptr<Session> self = weak.lock();
      if (cancelled || !self) return;
      error_code ignored;
      self->socket.close(ignored);
    });
  }

  tcp::socket socket;
  asio::steady_timer deadline;
  Backend& backend;
  Workers& workers;
  const HttpOptions& options;
  std::string peer;
  boost::beast::flat_buffer buffer{BufferBytes};
  std::optional<http::request_parser<http::string_body>> parser;
  std::string outgoing;
};

tcp::endpoint Resolve(asio::io_context& context, const HttpOptions& options) {
  return tcp::resolver(context).resolve(options.host, std::to_string(options.port))->endpoint();
}

}  // namespace

class HttpServer::Listener {
 public:
  Listener(Backend& backend, HttpOptions given)
      : backend(backend),
        options(std::move(given)),
        acceptor(context, Resolve(context, options)),
        port(acceptor.local_endpoint().port()) {
    // Work has to be queued before the thread starts, as `run` returns at once when there is none.
    // A failure to listen has thrown by now, with no thread to join.
    Accept();
    RunUpkeep();
    thread = std::thread([this] { context.run(); });
  }

  ~Listener() {
    // Once the network thread has ended, the pools are destroyed, which waits for jobs under way.
    // Their answers are posted to the stopped context and not sent.
    context.stop();
    thread.join();
  }

  std::uint16_t Port() const { return port; }

 private:
  void Accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (!error) {
        std::make_shared<Session>(std::move(socket), backend, workers, options)->ReadHeader();
        return Accept();
      }
      // Most likely out of descriptors, until deadlines close some connections.
      acceptTimer.expires_after(AcceptRetryDelay);
      // Trying again at once would keep the network thread spinning for as long as accepting
      // fails.
      acceptTimer.async_wait([this](error_code) { Accept(); });
    });
  }

  void RunUpkeep() {
    // Runs on the write pool because it may wait for locks. The timer starts only after a run has
    // ended, so two runs never overlap, however long one takes.
    asio::post(workers.writes, [this] {
      backend.RunUpkeep();
      upkeepTimer.expires_after(UpkeepInterval);
      upkeepTimer.async_wait([this](error_code) { RunUpkeep(); });
    });
  }

  Backend& backend;
  // Options and context stand before the acceptor, whose initializer uses both.
  const HttpOptions options;
  asio::io_context context;
  tcp::acceptor acceptor;
  // Asked of the acceptor, as port 0 lets the system choose, and kept so that other threads need
  // not touch the acceptor.
  const std::uint16_t port;
  asio::steady_timer acceptTimer{context};
  asio::steady_timer upkeepTimer{context};
  /// Destroyed before all that its jobs use.
  Workers workers;
  std::thread thread;
};

HttpServer::HttpServer(Backend& backend, HttpOptions options)
    : listener(std::make_unique<Listener>(backend, std::move(options))) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
  return listener->Port();
}

}  // namespace kestrapine::server
