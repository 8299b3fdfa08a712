/*
 * Converts between PNG or JPEG bytes and a plain RGBA buffer, and reads and writes single pixels
 * in it. The buffer holds exactly four bytes for each pixel of the size, which the loops and
 * offsets rest on. A file passes checks of its signature, header and sides in that order, so a
 * picture too large is refused before its pixels are decoded.
 */
#include "engine/render/Picture.h"

#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace kestrapine {
namespace {

constexpr int BytesPerPixel = 4;

/// The decoder knows more formats, and is less careful with them.
bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1A\n") || bytes.starts_with("\xFF\xD8\xFF");
}

std::array<std::uint8_t, BytesPerPixel> ToBytes(Color color) {
  // Clamped first, since a float outside the byte's range has no defined conversion, then rounded,
  // so 0.5 becomes 128.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

// Negative sides become 0. The byte count reads the clamped member, not the parameter of the same
// name, so size must stay declared before bytes.
Picture::Picture(IVec2 size, Color fill)
    : size(glm::max(size, 0)), bytes(std::size_t{BytesPerPixel} * this->size.x * this->size.y) {
  if (fill == Color::Clear()) return;
  const auto pixel = ToBytes(fill);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = pixel[i % BytesPerPixel];
}

Picture Picture::FromFileBytes(std::string_view bytes, int maxSide) {
  // The decoder takes the length as an int, so a longer buffer is refused here too.
  if (!IsPngOrJpeg(bytes) || bytes.size() > std::numeric_limits<int>::max()) {
    throw std::runtime_error("it is neither a PNG nor a JPEG picture");
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  IVec2 size{0};
  int channels = 0;
  if (!stbi_info_from_memory(data, length, &size.x, &size.y, &channels)) {
    throw std::runtime_error("the picture's header cannot be read");
  }
  if (size.x > maxSide || size.y > maxSide) {
    throw std::runtime_error(
        fmt::format("the picture is {}x{}, and {} a side is the most", size.x, size.y, maxSide));
  }
  // Four channels are asked for whatever the file has, to fit the buffer's layout. The pointer
  // frees the pixels even if making the picture throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &size.x, &size.y, &channels, BytesPerPixel), stbi_image_free);
  if (!pixels) throw std::runtime_error("the picture's pixels cannot be read");
  Picture picture(size);
  std::copy_n(pixels.get(), picture.bytes.size(), picture.bytes.begin());
  return picture;
}

std::shared_ptr<Picture> Picture::Decode(const std::string& bytes, const std::string& /*path*/) {
  return std::make_shared<Picture>(FromFileBytes(bytes));
}

// Rgb leaves out each alpha byte and keeps the colours as they are, without blending. An empty
// picture throws.
std::string Picture::ToPng(Channels channels) const {
  const int count = static_cast<int>(channels);
  std::vector<std::uint8_t> packed;
  packed.reserve(bytes.size());
  for (auto pixel = bytes.begin(); pixel != bytes.end(); pixel += BytesPerPixel) {
    packed.insert(packed.end(), pixel, pixel + count);
  }
  std::string file;
  const auto append = [](void* target, void* data, int length) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), length);
  };
  if (packed.empty() || !stbi_write_png_to_func(append, &file, size.x, size.y, count, packed.data(), 0)) {
    throw std::runtime_error(fmt::format("A picture of {}x{} cannot be encoded", size.x, size.y));
  }
  return file;
}

bool Picture::IsOpaque() const {
  for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
    if (bytes[alpha] != 255) return false;
  }
  // A picture without pixels does not count as opaque.
  return !bytes.empty();
}

Color Picture::At(int x, int y) const {
  if (bytes.empty()) return Color::Clear();
  // In a 4x4 picture (-3, 10) becomes (0, 3), at byte (3 * 4 + 0) * 4 = 48. An empty picture has
  // no edge to clamp to, hence the return above.
  const IVec2 point = glm::clamp(IVec2(x, y), IVec2(0), size - 1);
  const std::uint8_t* pixel = &bytes[(point.y * size.x + point.x) * BytesPerPixel];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Picture::Set(int x, int y, Color color) {
  // Unlike in At, a point outside is ignored rather than moved to the edge.
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) return;
  std::copy_n(ToBytes(color).data(), BytesPerPixel, &bytes[(y * size.x + x) * BytesPerPixel]);
}

}  // namespace kestrapine
