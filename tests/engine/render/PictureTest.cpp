/*
 * Sends small pictures through PNG and back, with and without alpha, and checks that unusable
 * bytes throw.
 */
#include <gtest/gtest.h>

#include "engine/render/Picture.h"

namespace kestrapine {
namespace {

TEST(Picture, SurvivesPngWithAndWithoutAlpha) {
  Picture picture({3, 2}, Color::Hex(0x336699));
  picture.Set(2, 0, Color::Hex(0xFF8000, 0.2f));
  EXPECT_TRUE(Picture::FromFileBytes(picture.ToPng()) == picture);

  const std::string opaque = picture.ToPng(Picture::Channels::Rgb);
  // The signature takes 8 bytes, the chunk's length and type 8, width and height 8 and the bit
  // depth 1; colour type 2 means RGB without alpha.
  constexpr std::size_t ColorTypeOffset = 25;
  EXPECT_EQ(opaque[ColorTypeOffset], 2);
  EXPECT_TRUE(Picture::FromFileBytes(opaque).At(2, 0) == Color::Hex(0xFF8000));
}

TEST(Picture, RefusesWhatIsDamagedForeignOrTooLarge) {
  const std::string png = Picture({40, 8}, Color::White()).ToPng();
  EXPECT_THROW(Picture::FromFileBytes(""), std::runtime_error);
  EXPECT_THROW(Picture::FromFileBytes(png.substr(0, png.size() / 2)), std::runtime_error);
  EXPECT_THROW(Picture::FromFileBytes("P5 1 1 255 x"), std::runtime_error);
  // The limit of 32 is below the width of 40.
  EXPECT_THROW(Picture::FromFileBytes(png, 32), std::runtime_error);
}

}  // namespace
}  // namespace kestrapine
