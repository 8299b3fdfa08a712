/*
 * Numbers the rows 0, 1, 2 and so on before the base table takes them.
 */
#include "game/data/DioramaItemInfo.h"

namespace kestrapine {

void DioramaItemInfo::InitTable(std::vector<DioramaItemInfo> list) {
  int order = 0;
  for (DioramaItemInfo& row : list) row.order = order++;
  DataTable::InitTable(std::move(list));
}

}  // namespace kestrapine
