#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace kestrapine {

/// Pixels in memory: 8-bit sRGB with straight alpha, the top row first, as in a picture file.
class Picture {
 public:
  enum class Channels { Rgb = 3, Rgba = 4 };

  static constexpr int MaxSide = 4096;
  static constexpr std::array Extensions{".png", ".jpg"};

  Picture() = default;
  explicit Picture(IVec2 size, Color fill = Color::Clear());

  /// Reads PNG or JPEG. Throws when the bytes are neither, are damaged, or a side exceeds `maxSide`.
  static Picture FromFileBytes(std::string_view bytes, int maxSide = MaxSide);
  static std::shared_ptr<Picture> Decode(const std::string& bytes, const std::string& path);
  std::string ToPng(Channels channels = Channels::Rgba) const;

  IVec2 Size() const { return size; }
  int Width() const { return size.x; }
  int Height() const { return size.y; }

  /// `y` counts down from the top. A point outside reads as the nearest edge.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  /// Whether no pixel lets through what lies behind it.
  bool IsOpaque() const;

  /// Four to a pixel, without padding between rows.
  std::uint8_t* Bytes() { return bytes.data(); }
  const std::uint8_t* Bytes() const { return bytes.data(); }

  bool operator==(const Picture&) const = default;

 private:
  IVec2 size{0};
  std::vector<std::uint8_t> bytes;
};

}  // namespace kestrapine
