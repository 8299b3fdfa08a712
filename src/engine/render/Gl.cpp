/*
 * Builds shader programs, textures and framebuffer attachments, and keeps the count of draws. The
 * texture and buffer helpers work on OpenGL's current bindings, so the caller must have bound the
 * right framebuffer, vertex array or buffer first. Objects come back as owning GlObjects, which
 * also clean up when a program fails to build and throws.
 */
#include "engine/render/Gl.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/Renderer.h"

namespace kestrapine {
namespace {

using Message = std::array<char, 2048>;

// Calls first, triangles second, both since the last TakeDrawCount.
std::pair<int, int> drawCount;

// The version line has to open the text, which is why the preamble can only follow it.
void AttachShader(GLuint program, GLenum type, std::string_view preamble, std::string_view source) {
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", preamble, source);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  // Zeroed, so an empty log still reads as an ended string.
  Message message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // It lives on for as long as the program does.
  glDeleteShader(shader);
  // Thrown only after the shader is attached and marked for deletion, so it goes away together
  // with the program.
  if (!isCompiled) throw std::runtime_error(fmt::format("OpenGL refuses a shader: {}", message.data()));
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view preamble)
    : program(GlObject::Kind::Program) {
  AttachShader(program.Name(), GL_VERTEX_SHADER, preamble, vertexSource);
  AttachShader(program.Name(), GL_FRAGMENT_SHADER, preamble, fragmentSource);
  glLinkProgram(program.Name());
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  Message message{};
  glGetProgramInfoLog(program.Name(), message.size(), nullptr, message.data());
  throw std::runtime_error(fmt::format("OpenGL refuses a program: {}", message.data()));
}

void Gl::SetAttribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Everything but floats is normalised, so a byte of 255 arrives as 1. The offset travels as a
  // pointer but counts from the start of the bound buffer.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

GlObject Gl::MakeTexture(IVec2 size, GLenum format, int levels) {
  GlObject texture(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  // This storage is immutable: another size needs a new texture.
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

GlObject Gl::AttachBuffer(GLenum attachment, GLenum format, IVec2 size, int samples) {
  GlObject buffer(GlObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  return buffer;
}

GlObject Gl::AttachShadowMap(int size) {
  // MakeTexture leaves the texture bound, and the compare mode below depends on that.
  GlObject depths = MakeTexture(IVec2(size), GL_DEPTH_COMPONENT16);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Unbound, so that it is not open to sampling while the framebuffer draws into it.
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Name(), 0);
  return depths;
}

void Gl::CountDraw(int triangles) {
  ++drawCount.first;
  drawCount.second += triangles;
}

std::pair<int, int> Gl::TakeDrawCount() {
  // Reading also resets, so a second call straight after gives zeros.
  return std::exchange(drawCount, {});
}

RenderStatistics& Gl::Statistics() {
  static RenderStatistics statistics;
  return statistics;
}

void Gl::SetEnabled(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace kestrapine
