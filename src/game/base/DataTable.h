#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/base/OrderedMap.h"

namespace kestrapine {

/// The base of a record type `T` that has one table for the whole process. The tables are built at
/// start-up, so a pointer to a record stays good from then on.
template <class T>
class DataTable {
 public:
  std::string ID;

  /// The record's key. A record type with another key hides this with its own.
  const std::string& GetID() const { return ID; }

  /// Throws when two records share a key.
  static void InitTable(std::vector<T> list) {
    Table = {};
    for (T& record : list) {
      const std::string key = record.GetID();
      if (IsExist(key)) throw std::invalid_argument(fmt::format("[{}] Duplicate key({})", TypeName(), key));
      Table[key] = std::make_shared<T>(std::move(record));
    }
  }

  /// Null for a missing key, which is logged as an error.
  static const T* Get(const std::string& key) {
    const T* record = Find(key);
    if (!record) Log::Error("[{}] No exist key({})", TypeName(), key);
    return record;
  }
  static const T* Find(const std::string& key) { return Table.ValueOr(key, nullptr).get(); }
  static bool IsExist(const std::string& key) { return Table.Contains(key); }

  /// These three keep the table's order.
  static std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, record] : Table) keys.push_back(key);
    return keys;
  }
  static std::vector<const T*> All() {
    return FindAll([](const T&) { return true; });
  }
  template <class Condition>
  static std::vector<const T*> FindAll(Condition condition) {
    std::vector<const T*> matches;
    for (const auto& [key, record] : Table) {
      if (condition(*record)) matches.push_back(record.get());
    }
    return matches;
  }

 protected:
  static inline OrderedMap<std::shared_ptr<const T>> Table;

 private:
  static std::string TypeName() { return ClassName(typeid(T)); }
};

}  // namespace kestrapine
