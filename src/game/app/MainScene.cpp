#include "engine/render/Camera.h"
#include "game/app/GameScenes.h"
#include "game/catalogue/CatalogueView.h"
#include "game/catalogue/DioramaListUIPanel.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/screens/GameManager.h"
#include "game/screens/MainUI.h"
#include "game/screens/MainView.h"
#include "game/shop/ShopUIPanel.h"
#include "game/shop/ShopView.h"
#include "game/ui/SceneScaffold.h"

namespace kestrapine {
namespace {

Callback<> Showing(MainUI& ui, MainPanel panel) {
  return {&ui, [&ui, panel] { ui.ShowMainPanel(panel); }};
}

void AddCatalogueAndShop(const MainView& view, GameManager& manager) {
  DioramaListUIPanel& catalogue = CatalogueView::Build(view.panels);
  catalogue.loadDiorama = {&manager, &GameManager::LoadDiorama};
  view.ui.SetPanel(MainPanel::Catalogue, catalogue);

  ShopUIPanel& shop = ShopView::Build(view.panels);
  shop.showCatalogue = Showing(view.ui, MainPanel::Catalogue);
  view.ui.SetPanel(MainPanel::Shop, shop);
}

}  // namespace

void GameScenes::BuildMain(Node& root) {
  const SceneScaffold scaffold = SceneScaffold::Build(root);
  // The manager comes before the screen, whose panels read the tables as they are created.
  auto& manager = root.AddChild("GameManager").Add<GameManager>();
  manager.GetNode().SetSiblingIndex(0);
  manager.thumbnailCamera = ThumbnailGenerator::BuildCamera(root);
  const MainView view = MainView::Build(scaffold.safeArea);
  manager.ui = view.ui;
  AddCatalogueAndShop(view, manager);
}

}  // namespace kestrapine
