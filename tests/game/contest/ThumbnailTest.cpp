/*
 * Shows two contest entries one after the other in the same list cell, the first with its picture
 * on the server and the second with one stored on the device, and checks which picture stays.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/contest/ContestEntryListUI.h"
#include "game/contest/ContestLook.h"
#include "game/player/ImageUtility.h"
#include "tests/game/online/OnlineFixture.h"
#include "tests/support/ApiClient.h"

namespace kestrapine {
namespace {

using EntryCards = OnlineFixture;

TEST_F(EntryCards, ADownloadForTheCellsEarlierEntryIsDropped) {
  ApiClient rival = ApiClient::NewPlayer(server.Port());
  const std::string remoteKey = rival.Submit();
  rival.Send("PUT", "/files/images/contest/en/1/" + remoteKey + ".png", Picture({8, 8}).ToPng());
  // Four pixels wide against eight for the remote picture, so the width tells which is shown.
  ImageUtility::SaveThumbnail(Picture({4, 4}).ToPng(), "contest/en/1/5.png");

  ContestEntryListUI& list =
      ContestEntryListUI::Build(ContestLook::AddPage(*screen, "page"), "ui.contest.no_entries");
  const auto show = [&list](const std::string& key) {
    list.ShowList({{.entryKey = key, .contestNo = 1, .lang = "en"}});
  };
  show(remoteKey);
  // No frames run between the two calls, so the first download is still under way when the cell
  // changes its entry.
  show("5");
  Exchange();

  // Proves that the download did finish, without which the width would say nothing.
  ASSERT_TRUE(ImageUtility::LoadTexture2D("contest/en/1/" + remoteKey + ".png"));
  const Node& picture = *list.GetList().at(0)->GetNode().Find("thumbnail/picture");
  EXPECT_EQ(picture.Get<Image>()->texture->Width(), 4);
}

}  // namespace
}  // namespace kestrapine
