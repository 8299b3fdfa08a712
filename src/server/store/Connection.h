#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrapine::server {

enum class Dialect { Sqlite, Postgres };

using Row = std::vector<std::string>;
using Parameters = std::initializer_list<std::string_view>;

/// A statement's text. Only a constant makes one, so nothing from outside can become SQL.
/// Parameters are written :1, :2, ..., each once and in order.
struct Sql {
  consteval Sql(const char* text) : text(text) {}

  const char* text;
};

/// A link to SQLite or PostgreSQL for one thread at a time. It prepares each statement once.
/// Values travel as text. Failures throw, and their messages never hold a parameter.
class Connection {
 public:
  static Dialect DialectOf(const std::string& location);

  /// The location is a postgresql:// address, or else the name of a SQLite file.
  explicit Connection(const std::string& location);
  ~Connection();

  /// Runs a statement that yields this many columns, none of them null.
  std::vector<Row> Run(Sql sql, Parameters parameters = {}, std::size_t columns = 0);

  /// True once a statement has failed; the link may be dead and is best not used again.
  bool HasFailed() const { return failed; }

 private:
  struct Session;

  std::unique_ptr<Session> session;
  bool failed = false;
};

}  // namespace kestrapine::server
