/*
 * Keeps the table of dioramas by id. Copying a diorama into the table copies its pointers, not its
 * items, so the table and the caller's list share the same item records.
 */
#include "game/data/DioramaData.h"

#include "game/data/ResourcePath.h"

namespace kestrapine {

std::map<std::string, DioramaData> DioramaData::Table;

std::string DioramaData::LightName() const {
  return ResourcePath::NameOf(light);
}

std::string DioramaData::BackgroundName() const {
  return ResourcePath::NameOf(background);
}

void DioramaData::InitTable(const std::vector<DioramaData>& dioramas) {
  Table.clear();
  for (const DioramaData& diorama : dioramas) {
    if (diorama.ID == SampleDiorama) continue;
    // This must precede DioramaItemData::InitTable, which changes the id of borrowed items to that
    // of their origin; run later, it would undo that.
    for (const std::shared_ptr<DioramaItemData>& item : diorama.items) item->dioramaID = diorama.ID;
    Table[diorama.ID] = diorama;
  }
}

const DioramaData& DioramaData::Get(const std::string& id) {
  const auto entry = Table.find(id);
  if (entry == Table.end()) throw std::out_of_range("There is no diorama " + id);
  return entry->second;
}

std::vector<std::string> DioramaData::Keys() {
  std::vector<std::string> keys;
  for (const auto& [id, diorama] : Table) keys.push_back(id);
  return keys;
}

}  // namespace kestrapine
