#pragma once

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/GlObject.h"

// For the engine's own drawing code. Include it from sources only.
namespace kestrapine {

struct RenderStatistics;

/// A linked pair of shaders. The version line and high precision are put before both sources, and then
/// `preamble`, which chooses a variant.
class GlProgram {
 public:
  /// Throws with the compiler's message.
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view preamble = "");

  void Use() const { glUseProgram(program.Name()); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program.Name(), name); }

  /// These set a uniform of the program in use.
  void Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
  void Set(const char* name, Vec2 value) const { glUniform2fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) const { glUniform4fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Color value) const { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
  void Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0].x);
  }

 private:
  GlObject program;
};

namespace Gl {

/// Enables an attribute of the bound vertex array, read from the bound buffer. Bytes read as 0 to 1.
void SetAttribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// A bound texture, filtered linearly and clamped at its edges.
GlObject MakeTexture(IVec2 size, GLenum format, int levels = 1);

/// These add to the bound framebuffer. A shadow map is a square depth texture that compares when read.
GlObject AttachBuffer(GLenum attachment, GLenum format, IVec2 size, int samples);
GlObject AttachShadowMap(int size);

/// Adds a draw call to the frame's statistics.
void CountDraw(int triangles);
/// The draw calls and the triangles since it was last taken.
std::pair<int, int> TakeDrawCount();

/// What the renderer has done so far.
RenderStatistics& Statistics();

void SetEnabled(GLenum capability, bool enabled);

}  // namespace Gl
}  // namespace kestrapine
