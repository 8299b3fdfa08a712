#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace kestrapine {

/// A record as it was baked. This header is heavy: include it from sources only.
struct JsonAsset {
  static constexpr std::array Extensions{".json"};

  static std::shared_ptr<JsonAsset> Decode(const std::string& bytes, const std::string& /*path*/) {
    try {
      return std::make_shared<JsonAsset>(JsonAsset{.json = nlohmann::ordered_json::parse(bytes)});
    } catch (const nlohmann::ordered_json::parse_error& error) {
      // Without the library's name and number of the exception: "[json.exception.parse_error.101] ".
      const std::string_view reason = error.what();
      throw std::invalid_argument(std::string(reason.substr(reason.find("] ") + 2)));
    }
  }

  nlohmann::ordered_json json;
};

}  // namespace kestrapine
