#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "game/base/Enums.h"

namespace kestrapine {

/// Reads the fields of a baked record. A field that is left out keeps its default, unless it is required
/// like a row's key, and one of the wrong kind throws a `FieldError` that names it. A nested record `T` needs
/// a function `ReadRecord(const RecordFields&, T&)`. This header is heavy: include it from sources only.
class RecordFields {
 public:
  using Json = nlohmann::ordered_json;

  /// Its message is the field's place, such as "rows[2].level", and what is wrong with it: either
  /// ": " and the reason, or " is missing".
  struct FieldError : std::invalid_argument {
    FieldError(std::string place, std::string reason, bool isMissing = false)
        : invalid_argument(place + (isMissing ? " is missing" : ": " + reason)),
          place(std::move(place)),
          reason(std::move(reason)),
          isMissing(isMissing) {}

    std::string place;
    std::string reason;
    bool isMissing;
  };

  explicit RecordFields(const Json& json) : json(json) {}

  template <class T>
  void operator()(const char* name, T& field) const {
    const auto member = json.find(name);
    if (member == json.end() || member->is_null()) return;
    try {
      Read(*member, field);
    } catch (const std::exception& error) {
      throw Within(name, error);
    }
  }

  /// The same for a field that the record cannot do without, such as its key.
  template <class T>
  void Required(const char* name, T& field) const {
    const auto member = json.find(name);
    if (member == json.end() || member->is_null()) throw FieldError(name, "", true);
    (*this)(name, field);
  }

  /// For a record that is baked as a single value.
  template <class T>
  void Whole(T& field) const {
    Read(json, field);
  }

 private:
  template <class T>
  static void Read(const Json& value, T& field) {
    if constexpr (std::is_enum_v<T>) {
      const std::optional<T> member = Enums::Parse<T>(value.get<std::string>());
      if (!member) throw std::invalid_argument("Unknown name " + value.dump());
      field = *member;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      value.get_to(field);
    } else {
      ReadRecord(RecordFields(value), field);
    }
  }

  template <class T>
  static void Read(const Json& value, std::vector<T>& list) {
    list.clear();
    for (const Json& element : value.get_ref<const Json::array_t&>()) {
      try {
        Read(element, list.emplace_back());
      } catch (const std::exception& error) {
        throw Within("[" + std::to_string(list.size() - 1) + "]", error);
      }
    }
  }

  static void Read(const Json& value, Vec3& vector) {
    const auto [x, y, z] = value.get<std::array<float, 3>>();
    vector = {x, y, z};
  }

  static void Read(const Json& value, Quat& rotation) {
    const auto [x, y, z, w] = value.get<std::array<float, 4>>();
    rotation = {w, x, y, z};
  }

  /// Puts `step` in front of the place of a field error from further in.
  static FieldError Within(const std::string& step, const std::exception& error) {
    if (const auto* inner = dynamic_cast<const FieldError*>(&error)) {
      return {step + (inner->place.starts_with('[') ? "" : ".") + inner->place, inner->reason,
              inner->isMissing};
    }
    // The library's own words start with the kind and number of its exception, such as
    // "[json.exception.type_error.302] ".
    const std::string_view reason = error.what();
    const std::size_t start = reason.starts_with("[json.exception.") ? reason.find("] ") + 2 : 0;
    return {step, std::string(reason.substr(start))};
  }

  const Json& json;
};

}  // namespace kestrapine
