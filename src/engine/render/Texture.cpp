/*
 * Holds a picture in memory until something first needs its GL name, then uploads it and lets the
 * copy go. `Bind`, `Prepare` and subclasses all reach the upload through `Name`, which is const,
 * so the pending picture and the GL object are mutable. The count and the stamps are atomic and
 * shared by all textures.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <bit>
#include <utility>

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace kestrapine {
namespace {

std::atomic<int> count = 0;
std::atomic<std::uint64_t> lastStamp = 0;

std::vector<std::uint8_t> PremultipliedFromBottom(const Picture& picture) {
  const std::size_t rowLength = picture.Width() * 4;
  std::vector<std::uint8_t> bytes(rowLength * picture.Height());
  std::uint8_t* to = bytes.data();
  for (int row = picture.Height() - 1; row >= 0; --row) {
    const std::uint8_t* from = picture.Bytes() + row * rowLength;
    for (int x = 0; x < picture.Width(); ++x, from += 4, to += 4) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
      for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
      to[3] = from[3];
    }
  }
  return bytes;
}

}  // namespace

Texture::Texture(IVec2 size) : size(glm::max(size, 1)), mipmaps(Mipmaps::No) {
  ++count;
  Restamp();
}

Texture::Texture(Picture picture, Mipmaps mipmaps) : Texture(picture.Size()) {
  this->mipmaps = mipmaps;
  isOpaque = picture.IsOpaque();
  pending = std::move(picture);
}

Texture::~Texture() {
  --count;
}

std::shared_ptr<Texture> Texture::Decode(const std::string& bytes, const std::string& /*path*/) {
  return std::make_shared<Texture>(Picture::FromFileBytes(bytes), Mipmaps::Yes);
}

void Texture::Bind() const {
  glBindTexture(GL_TEXTURE_2D, Name());
}

void Texture::Prepare() const {
  if (Renderer::IsRunning()) Name();
}

int Texture::Count() {
  return count;
}

void Texture::Restamp() {
  // The increment and the read are one atomic step, so no two calls get the same stamp.
  stamp = ++lastStamp;
}

unsigned Texture::Name() const {
  if (!texture) Upload();
  return texture.Name();
}

void Texture::Upload() const {
  // One level for each halving down to a single pixel: a longer side of 256 gives 9.
  const int levels = mipmaps == Mipmaps::Yes ? std::bit_width<unsigned>(std::max(size.x, size.y)) : 1;
  texture = Gl::MakeTexture(size, GL_RGBA8, levels);
  std::vector<std::uint8_t> bytes = PremultipliedFromBottom(std::exchange(pending, {}));
  // A texture made from a size alone has no picture, and the zeros added here make it transparent.
  bytes.resize(std::size_t{4} * size.x * size.y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace kestrapine
