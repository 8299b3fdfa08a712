/*
 * Checks that ImageUtility gives awkward names separate files inside the images folder, and
 * answers missing or broken pictures with an empty result.
 */
#include <set>

#include "engine/render/Texture.h"
#include "game/player/ImageUtility.h"
#include "tests/game/SmallGame.h"

namespace kestrapine {

namespace {

using Images = SmallGame;

TEST_F(Images, NoNameLeavesTheFolderOrTakesAnothersFile) {
  using namespace std::string_literals;
  std::set<std::filesystem::path> paths;
  for (const std::string& name : {"../prefs"s, "/etc/passwd"s, "..."s, "."s, "b//"s, "a/b"s, "a%2Fb"s,
                                  "a\\b"s, "a\0b"s, "a/../../../c"s, "a/"s}) {
    ImageUtility::SaveThumbnail(name, name);
    // canonical throws for a path that does not exist, so this also proves that the thumbnail was
    // written.
    const std::filesystem::path path = std::filesystem::canonical(ImageUtility::GetPath(name));
    // Joining an empty path adds a separator, without which a sibling folder such as images2 would
    // pass.
    EXPECT_THAT(path.string(), testing::StartsWith(std::filesystem::canonical(folder / "images") / ""));
    // A repeated path means that two names share a file, as a/b and a%2Fb would if the slash were
    // escaped but the percent sign were not.
    EXPECT_TRUE(paths.insert(path).second) << name;
  }
  EXPECT_EQ(ImageUtility::GetPath("contest/en/1/0.png"), folder / "images/contest/en/1/0.png");
}

TEST_F(Images, MissingAndDamagedOnesGiveNothing) {
  EXPECT_FALSE(ImageUtility::CopyImage("a.png", "b.png"));
  EXPECT_FALSE(ImageUtility::LoadTexture2D("b.png"));
  EXPECT_FALSE(ImageUtility::LoadTexture2D(std::string(5000, 'x')));

  const std::string png = Picture({4, 2}).ToPng();
  ImageUtility::SaveThumbnail(png, "a.png");
  EXPECT_EQ(ImageUtility::CopyImage("a.png", "b.png"), png);
  EXPECT_EQ(ImageUtility::LoadTexture2D("b.png")->Size(), IVec2(4, 2));
  // Twenty bytes end inside the PNG header, right after the width.
  ImageUtility::SaveThumbnail(png.substr(0, 20), "b.png");
  EXPECT_FALSE(ImageUtility::LoadTexture2D("b.png"));
}

}  // namespace

}  // namespace kestrapine
