/*
 * Maps ids to describing functions, builds a diorama when it is first asked for and keeps it for
 * later calls.
 */
#include "content/kit/Exhibit.h"

#include <map>

#include "content/kit/ContentError.h"

namespace kestrapine::content {
namespace {

struct Entry {
  void (*describe)(Diorama&);
  std::optional<Diorama> diorama;
};

// Made on first use, so it is ready for Exhibit objects at namespace scope in whatever order their
// files are initialised.
std::map<std::string, Entry>& Entries() {
  static std::map<std::string, Entry> entries;
  return entries;
}

}  // namespace

Exhibit::Exhibit(const char* id, void (*describe)(Diorama&)) {
  Entries()[id].describe = describe;
}

std::vector<std::string> Exhibit::Ids() {
  std::vector<std::string> ids;
  for (const auto& [id, entry] : Entries()) ids.push_back(id);
  return ids;
}

const Diorama& Exhibit::Get(const std::string& id) {
  // Checked first, because operator[] would enter an unknown id.
  Require(Entries().contains(id), "there is no diorama {}", id);
  Entry& entry = Entries()[id];
  if (!entry.diorama) {
    Diorama diorama(id);
    entry.describe(diorama);
    // Stored only once described: if describe throws, the next call starts afresh.
    entry.diorama = std::move(diorama);
  }
  return *entry.diorama;
}

}  // namespace kestrapine::content
