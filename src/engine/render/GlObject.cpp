/*
 * Creates and deletes OpenGL objects, and marks each with the number of the context it was made
 * in. AbandonAll raises the current number, which empties all earlier objects at once without
 * visiting them.
 */
#include "engine/render/GlObject.h"

#include <utility>

#include <GLES3/gl3.h>

namespace kestrapine {
namespace {

// Starts above 0, the mark of a default GlObject, so that one reads as empty.
int currentContext = 1;

GLuint Generate(GlObject::Kind kind) {
  GLuint name = 0;
  switch (kind) {
    using enum GlObject::Kind;
    case Buffer:
      glGenBuffers(1, &name);
      break;
    case VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Texture:
      glGenTextures(1, &name);
      break;
    case Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Program:
      return glCreateProgram();
  }
  return name;
}

void Delete(GlObject::Kind kind, GLuint name) {
  switch (kind) {
    using enum GlObject::Kind;
    case Buffer:
      return glDeleteBuffers(1, &name);
    case VertexArray:
      return glDeleteVertexArrays(1, &name);
    case Texture:
      return glDeleteTextures(1, &name);
    case Framebuffer:
      return glDeleteFramebuffers(1, &name);
    case Renderbuffer:
      return glDeleteRenderbuffers(1, &name);
    case Program:
      return glDeleteProgram(name);
  }
}

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind), name(Generate(kind)), context(currentContext) {}

// The swap hands the fresh default members to `other`, which is left empty.
GlObject::GlObject(GlObject&& other) noexcept {
  *this = std::move(other);
}

// The object held before moves into `other` and is deleted when that is destroyed, not here.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
  std::swap(kind, other.kind);
  std::swap(name, other.name);
  std::swap(context, other.context);
  return *this;
}

GlObject::~GlObject() {
  // A name from a past context may now belong to a new object, so it must not be deleted.
  if (*this) Delete(kind, name);
}

GlObject::operator bool() const {
  return context == currentContext;
}

void GlObject::AbandonAll() {
  ++currentContext;
}

}  // namespace kestrapine
