/*
 * Formats as text whichever of its types a parameter's value holds, alone or together with the
 * name.
 */
#include "game/services/EventParam.h"

#include <fmt/core.h>

namespace kestrapine {

std::string EventParam::ValueText() const {
  return std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
}

std::string EventParam::ToString() const {
  return fmt::format("{{ name: {}, value: {} }}", name, ValueText());
}

}  // namespace kestrapine
