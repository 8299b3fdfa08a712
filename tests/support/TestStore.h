#pragma once

#include <optional>
#include <string>

#include "tests/support/PostgresCluster.h"

namespace kestrapine {

enum class StoreKind { Sqlite, Postgres };

/// An empty store for the back end, which goes with this object.
class TestStore {
 public:
  explicit TestStore(StoreKind kind = StoreKind::Sqlite) {
    if (kind == StoreKind::Postgres) cluster.emplace();
  }

  /// What `--store` takes.
  std::string Location() const { return cluster ? cluster->Address() : (folder / "the store.db").string(); }

  TempFolder folder;
  std::optional<PostgresCluster> cluster;
};

}  // namespace kestrapine
