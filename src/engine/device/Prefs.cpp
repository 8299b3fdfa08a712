#include "engine/device/Prefs.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace kestrapine {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

/// With a write-ahead log a commit outlives the process without waiting for the disk, and a power cut
/// can lose the last writes but not damage the file. Setting the version proves that the file takes writes.
constexpr const char* SetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value NOT NULL);"
    "PRAGMA user_version = 1;";
/// On a full disk even the shared index of the write-ahead log cannot be made. With the file to itself
/// the connection keeps that index in memory, and it reads without writing. Writes fail until there is
/// room again; the data folder is the game's alone anyway.
constexpr const char* SetUpWithoutRoom =
    "PRAGMA locking_mode = EXCLUSIVE;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value NOT NULL);";
constexpr int BusyMilliseconds = 1000;

Database database(nullptr, sqlite3_close);

/// A write that finds no room fails with SQLITE_FULL, but one that grows the shared index of the log
/// fails as an input/output error, and only the system's error tells that from a failing disk. A file that
/// may grow no further is out of room too.
bool IsOutOfRoom(sqlite3* handle) {
  const int error = sqlite3_errcode(handle);
  const int cause = sqlite3_system_errno(handle);
  return error == SQLITE_FULL ||
         (error == SQLITE_IOERR && (cause == ENOSPC || cause == EDQUOT || cause == EFBIG));
}

/// SQLite's words, and the system's where SQLite kept them.
std::string Problem(sqlite3* handle) {
  const int error = sqlite3_errcode(handle);
  const int cause = sqlite3_system_errno(handle);
  if ((error != SQLITE_IOERR && error != SQLITE_CANTOPEN) || cause == 0) return sqlite3_errmsg(handle);
  return fmt::format("{} ({})", sqlite3_errmsg(handle), std::strerror(cause));
}

Database Connect(const std::string& file, const char* setUp = SetUp) {
  sqlite3* handle = nullptr;
  const int opened = sqlite3_open(file.c_str(), &handle);
  Database connection(handle, sqlite3_close);
  sqlite3_busy_timeout(handle, BusyMilliseconds);
  if (opened == SQLITE_OK && sqlite3_exec(handle, setUp, nullptr, nullptr, nullptr) == SQLITE_OK) {
    return connection;
  }
  if (setUp == SetUp && opened == SQLITE_OK && IsOutOfRoom(handle)) {
    Log::Warning("The disk of {} is full: {}", file, Problem(handle));
    connection.reset();
    return Connect(file, SetUpWithoutRoom);
  }
  if (sqlite3_errcode(handle) == SQLITE_IOERR) Log::Error("The disk of {} failed: {}", file, Problem(handle));
  throw std::runtime_error(
      fmt::format("The stored settings in {} cannot be used: {}", file, Problem(handle)));
}

class Statement {
 public:
  Statement(const char* sql, const std::vector<Prefs::Value>& parameters) {
    if (!database) database = Connect(":memory:");
    sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr);
    int position = 0;
    for (const Prefs::Value& parameter : parameters) Bind(++position, parameter);
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle); }

  /// True while there is a row. A failed read throws too: taking it for an absent save would lose that save.
  bool Step() {
    const int status = sqlite3_step(handle);
    if (status == SQLITE_ROW || status == SQLITE_DONE) return status == SQLITE_ROW;
    throw std::runtime_error(fmt::format("The stored settings in {} failed: {}",
                                         sqlite3_db_filename(database.get(), "main"),
                                         Problem(database.get())));
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
  }

  Prefs::Value Value(int column) const {
    if (sqlite3_column_type(handle, column) == SQLITE_INTEGER) return sqlite3_column_int(handle, column);
    return Text(column);
  }

 private:
  void Bind(int position, const Prefs::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text64(handle, position, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
      sqlite3_bind_int(handle, position, std::get<int>(value));
    }
  }

  sqlite3_stmt* handle = nullptr;
};

std::optional<Prefs::Value> Read(const std::string& key) {
  Statement query("SELECT value FROM prefs WHERE key = ?", {key});
  return query.Step() ? std::optional(query.Value(0)) : std::nullopt;
}

template <class T>
T ReadAs(const std::string& key, const T& fallback) {
  const std::optional<Prefs::Value> value = Read(key);
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

Result<> Change(const char* sql, const std::vector<Prefs::Value>& parameters) {
  try {
    Statement(sql, parameters).Step();
    return Done{};
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
    return Failure{error.what()};
  }
}

}  // namespace

void Prefs::Open(const std::filesystem::path& file) {
  database = Connect(std::filesystem::absolute(file));
}

void Prefs::Close() {
  database.reset();
}

bool Prefs::Has(const std::string& key) {
  return Read(key).has_value();
}

int Prefs::GetInt(const std::string& key, int fallback) {
  return ReadAs(key, fallback);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  return ReadAs(key, fallback);
}

std::map<std::string, Prefs::Value> Prefs::All() {
  std::map<std::string, Value> values;
  Statement query("SELECT key, value FROM prefs", {});
  while (query.Step()) values.emplace(query.Text(0), query.Value(1));
  return values;
}

Result<> Prefs::SetInt(const std::string& key, int value) {
  return SetTogether({{key, value}});
}

Result<> Prefs::SetString(const std::string& key, const std::string& value) {
  return SetTogether({{key, value}});
}

Result<> Prefs::SetTogether(const std::map<std::string, Value>& values) {
  if (values.empty()) return Done{};
  std::string sql = "REPLACE INTO prefs (key, value) VALUES ";
  std::vector<Value> parameters;
  for (const auto& [key, value] : values) {
    sql += parameters.empty() ? "(?, ?)" : ", (?, ?)";
    parameters.emplace_back(key);
    parameters.push_back(value);
  }
  return Change(sql.c_str(), parameters);
}

Result<> Prefs::Delete(const std::string& key) {
  return Change("DELETE FROM prefs WHERE key = ?", {key});
}

}  // namespace kestrapine
