/*
 * Puts the main scene together under the root node it is given. The scaffold supplies the camera
 * and the safe area, the GameManager is added next, and MainView then builds the screen with its
 * buttons and its place for panels. Three helpers build the panels, register them with MainUI
 * under their MainPanel keys and hand them callbacks. Through these callbacks the panels reach the
 * manager and one another, without being wired directly to most of what they open.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "game/app/GameScenes.h"
#include "game/app/PlaceOnce.h"
#include "game/catalogue/CatalogueView.h"
#include "game/catalogue/DioramaListUIPanel.h"
#include "game/contest/ContestGalleryUI.h"
#include "game/contest/NewContestUI.h"
#include "game/devtools/AdminMainUI.h"
#include "game/diorama/CameraController.h"
#include "game/diorama/LightEnvManager.h"
#include "game/diorama/MyDioramaMainUI.h"
#include "game/diorama/MyDioramaUI.h"
#include "game/models/ThumbnailGenerator.h"
#include "game/notices/GiftBoxPopup.h"
#include "game/notices/GiftManager.h"
#include "game/notices/NetworkTimeSynchronizer.h"
#include "game/notices/NoticeManager.h"
#include "game/screens/GameManager.h"
#include "game/screens/MainUI.h"
#include "game/screens/MainView.h"
#include "game/screens/ProfileIconListItem.h"
#include "game/screens/ProfilePopup.h"
#include "game/screens/SettingsView.h"
#include "game/shop/ShopUIPanel.h"
#include "game/shop/ShopView.h"
#include "game/ui/SceneScaffold.h"

namespace kestrapine {
namespace {

// The panel is copied into the lambda but the MainUI is held by reference, so the callback must
// not run once that MainUI is gone.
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

void AddMyDioramas(const MainView& view, GameManager& manager) {
  MainUI& ui = view.ui;
  // One set of links serves both the editor and the list of dioramas, so the two load, clear and
  // switch panels in the same way. The links point at the manager and the MainUI, which therefore
  // have to outlive the panels' use of them.
  const MyDioramaLinks links{.loadMyDiorama = std::bind_front(&GameManager::LoadMyDiorama, &manager),
                             .clearMyDiorama = {&manager, &GameManager::ClearMyDiorama},
                             .showCatalogue = Showing(ui, MainPanel::Catalogue),
                             .showMyDioramaMain = {&ui, &MainUI::ShowMyDioramaMain},
                             .showMyDiorama = {&ui, &MainUI::ShowMyDiorama}};
  // Built before the MyDioramas panel, which takes the editor as an argument.
  MyDioramaUI& editor = MyDioramaUI::Build(view.panels, links);
  ui.SetPanel(MainPanel::Editor, editor);
  ui.SetPanel(MainPanel::MyDioramas, MyDioramaMainUI::Build(view.panels, editor, links,
                                                            {UiGroup::Of(*ui.top), UiGroup::Of(*ui.bottom)}));
}

void AddContestsAndGifts(const MainView& view, GameManager& manager) {
  const ContestLinks links{.loadMyDiorama = {&manager, &GameManager::LoadMyDiorama},
                           .clearMyDiorama = {&manager, &GameManager::ClearMyDiorama},
                           .showCatalogue = Showing(view.ui, MainPanel::Catalogue),
                           .showContests = Showing(view.ui, MainPanel::Contests),
                           .showContestEntry = {&manager, &GameManager::ShowContestEntry}};
  view.ui.SetPanel(MainPanel::Contests, NewContestUI::Build(view.panels, links));
  view.ui.SetPanel(MainPanel::ContestEntry, ContestGalleryUI::Build(view.panels, links));

  GiftManager::Build(view.giftButton.GetNode());
  MainView::OpenOnClick(view.giftButton, GiftBoxPopup::Build, GiftBoxPopup::Pictures());
}

}  // namespace

void GameScenes::BuildMain(Node& root) {
  const SceneScaffold scaffold = SceneScaffold::Build(root);
  // The manager comes before the screen, whose panels read the tables as they are created.
  auto& manager = root.AddChild("GameManager").Add<GameManager>();
  // Moves the manager to the front of the root's children, ahead of the nodes that the scaffold
  // made.
  manager.GetNode().SetSiblingIndex(0);
  manager.thumbnailCamera = ThumbnailGenerator::BuildCamera(root);
  CameraController::Build(scaffold.mainCamera);
  LightEnvManager::Build(root);
  const MainView view = MainView::Build(scaffold.safeArea);
  // Can be set only now, as the view needs the manager to exist first. Anything in the manager
  // that uses its ui has to run after this line.
  manager.ui = view.ui;
  MainView::OpenOnClick(view.settingsButton, SettingsView::Build);
  MainView::OpenOnClick(view.profileButton, ProfilePopup::Build, ProfileIconListItem::Pictures());
  AdminMainUI::Build(scaffold.safeArea);
  root.AddChild("NoticeManager").Add<NoticeManager>();
  // Returns null when the synchronizer already stands under the persistent root, as it may on a
  // later visit to this scene. The result is not used, so that case needs no handling.
  PlaceOnce<NetworkTimeSynchronizer>(root);
  // The helpers come last because they need both the view's panel parent and the manager that
  // their callbacks call.
  AddCatalogueAndShop(view, manager);
  AddMyDioramas(view, manager);
  AddContestsAndGifts(view, manager);
}

}  // namespace kestrapine
