#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "engine/math/Rect.h"

namespace kestrapine::drive {

using Json = nlohmann::ordered_json;

/// One command as it is carried out.
struct Call {
  Driver& driver;
  Arguments arguments;
  /// Takes the fields that go with "ok".
  Json answer;
};

/// A constant of this class in any source of the driver adds a command; there is no list to edit.
class Command {
 public:
  /// `usage` is the name and the forms that `Arguments` describes. `run` throws to fail.
  Command(std::string_view usage, std::function<void(Call&)> run);

  /// Carries out a line, and gives the line of JSON that answers it.
  static std::string Answer(Driver& driver, std::string_view line);
  /// One to a line.
  static std::string Usages();
};

/// [x, y, width, height], to a hundredth of a pixel.
Json ToJson(const Rect& rect);

}  // namespace kestrapine::drive
