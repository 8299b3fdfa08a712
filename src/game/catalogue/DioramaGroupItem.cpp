/*
 * Opens and closes one level's group and keeps its arrows and cells in step. The open state is not
 * stored: it is the active flag of the list's node, which ToggleView flips before UpdateState
 * reads it.
 */
#include "game/catalogue/DioramaGroupItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/catalogue/DioramaListItem.h"
#include "game/text/Locale.h"

namespace kestrapine {

bool DioramaGroupItem::IsOpen() const {
  return list->GetNode().IsActive();
}

void DioramaGroupItem::ToggleView() {
  list->GetNode().SetActive(!IsOpen());
  UpdateState();
  // Comes after the list is active and refreshed. Closing reports nothing, so the view scrolls
  // only towards a group that opens.
  if (IsOpen()) onFocus(*this);
}

void DioramaGroupItem::UpdateUI() {
  nameText->SetText(fmt::format("{} {}", Locale::Get("stat.Level"), Data.level));
}

DioramaListItem* DioramaGroupItem::HighlightItem(int index, bool highlight) {
  const std::vector<DioramaListItem*> cells = list->GetList();
  // Checked before the group is opened, so a wrong index changes nothing.
  if (index < 0 || index >= std::ssize(cells)) return nullptr;
  if (highlight && !IsOpen()) ToggleView();
  cells[index]->Highlight(highlight);
  return cells[index];
}

void DioramaGroupItem::OnCreated() {
  ListItemRenderer::OnCreated();
  titleButton->onClick.Connect(this, &DioramaGroupItem::ToggleView);
  Locale::languageChangeEvent.Connect(this, &DioramaGroupItem::UpdateUI);
}

void DioramaGroupItem::OnInit() {
  GetNode().name = fmt::format("DioramaGroupItem (lv.{})", Data.level);
  // The cells get their data while the group is being set up; UpdateState refreshes them whenever
  // it finds the group open.
  list->ShowList(Data.dataList);
  list->GetNode().SetActive(false);
}

void DioramaGroupItem::UpdateState() {
  stateIcons[0]->SetActive(!IsOpen());
  stateIcons[1]->SetActive(IsOpen());
  if (IsOpen()) list->UpdateList();
}

}  // namespace kestrapine
