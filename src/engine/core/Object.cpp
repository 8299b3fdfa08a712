/*
 * Gives each object an anchor that references share, and clears the anchor's target when the
 * object goes, so that those references read as empty.
 */
#include "engine/core/Object.h"

#include <cstdlib>

#include <cxxabi.h>

namespace kestrapine {

Object::Object() : anchor(std::make_shared<Anchor>()) {
  anchor->target = this;
}

Object::Object(const Object& original)
    : anchor(original.anchor->copy ? original.anchor->copy : std::make_shared<Anchor>()) {
  anchor->target = this;
}

Object::~Object() {
  anchor->target = nullptr;
}

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  // Template arguments are cut first, since they may hold colons themselves: a::B<c::D> gives B.
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

}  // namespace kestrapine
