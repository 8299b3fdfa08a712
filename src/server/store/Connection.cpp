/*
 * Opens a link to SQLite or PostgreSQL, tunes it, and runs statements on it through a cache of
 * prepared ones. `Connection::Run` looks a statement up by the address of its text, prepares it on
 * first use, copies the parameters into the strings bound to it and collects the output strings
 * row by row. An error from SOCI marks the link as failed before it is passed on, so the owner can
 * tell afterwards that the link is not to be reused.
 */
#include "server/store/Connection.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/core.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

namespace kestrapine::server {
namespace {

constexpr int SqliteBusySeconds = 30;

/// Every statement is written to walk an index. The planner is told so, because its statistics lag
/// behind a contest that grows quickly.
constexpr const char* PostgresSettings[] = {
    "enable_seqscan = off",
    "enable_bitmapscan = off",
    "enable_sort = off",
    "enable_hashjoin = off",
    "enable_mergejoin = off",
    "jit = off",
    "plan_cache_mode = force_generic_plan",
    "client_encoding = 'UTF8'",
    "client_min_messages = warning",
    "idle_in_transaction_session_timeout = '60s'",
};

// SOCI keeps references to the strings in `inputs` and `outputs`, so neither vector may change
// size and the object may not move once it is built. The map in `Session` constructs it in place
// and leaves it there when it rehashes.
class Prepared {
 public:
  Prepared(soci::session& session, Sql sql, std::size_t parameterCount, std::size_t columns)
      : inputs(parameterCount), outputs(columns), statement(session) {
    for (std::string& input : inputs) statement.exchange(soci::use(input));
    for (std::string& output : outputs) statement.exchange(soci::into(output));
    statement.alloc();
    statement.prepare(sql.text);
    statement.define_and_bind();
  }

  std::vector<Row> Run(Parameters parameters) {
    std::copy(parameters.begin(), parameters.end(), inputs.begin());
    std::vector<Row> rows;
    bool hasRow = statement.execute(true) && !outputs.empty();
    for (; hasRow; hasRow = statement.fetch()) rows.push_back(outputs);
    return rows;
  }

 private:
  Row inputs;
  Row outputs;
  soci::statement statement;
};

void OpenSqlite(soci::session& session, const std::string& file) {
  session.open(*soci::factory_sqlite3(), fmt::format("db=\"{}\" timeout={}", file, SqliteBusySeconds));
  std::string mode;
  session << "PRAGMA journal_mode = WAL", soci::into(mode);
  // In WAL mode, FULL syncs the log at each commit; a lower level could lose the last commits in a
  // power cut.
  session << "PRAGMA synchronous = FULL";
}

void OpenPostgres(soci::session& session, const std::string& address) {
  // Checked apart, because the library's own complaint would quote the address with its password.
  PQconninfoOption* const parsed = PQconninfoParse(address.c_str(), nullptr);
  if (!parsed) throw std::invalid_argument("the PostgreSQL address is malformed");
  PQconninfoFree(parsed);

  // SOCI takes the address for "key=value" and would append a "=" to one that has none.
  const char separator = address.find('?') == address.npos ? '?' : '&';
  session.open(*soci::factory_postgresql(), address + separator + "fallback_application_name=kestrapine");
  for (const char* setting : PostgresSettings) session << "SET " << setting;
}

}  // namespace

struct Connection::Session {
  soci::session link;
  // Declared after `link`, so that the statements are destroyed before the session they belong to.
  std::unordered_map<const char*, Prepared> statements;
};

Dialect Connection::DialectOf(const std::string& location) {
  const bool isAddress = location.starts_with("postgresql://") || location.starts_with("postgres://");
  return isAddress ? Dialect::Postgres : Dialect::Sqlite;
}

Connection::Connection(const std::string& location) : session(std::make_unique<Session>()) {
  if (DialectOf(location) == Dialect::Postgres) {
    OpenPostgres(session->link, location);
  } else {
    OpenSqlite(session->link, location);
  }
}

Connection::~Connection() = default;

std::vector<Row> Connection::Run(Sql sql, Parameters parameters, std::size_t columns) {
  try {
    // The arguments take effect only when the text is new, so a text must come with the same
    // number of parameters and columns each time.
    const auto slot =
        session->statements.try_emplace(sql.text, session->link, sql, parameters.size(), columns);
    return slot.first->second.Run(parameters);
  } catch (const soci::soci_error& error) {
    failed = true;
    throw std::runtime_error(fmt::format("{} in: {}", error.get_error_message(), sql.text));
  }
}

}  // namespace kestrapine::server
