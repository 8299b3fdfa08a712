#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace kestrapine {

/// A record as it was baked. This header is heavy: include it from sources only.
struct JsonAsset {
  static constexpr std::array Extensions{".json"};

  static std::shared_ptr<JsonAsset> Decode(const std::string& bytes, const std::string& /*path*/) {
    return std::make_shared<JsonAsset>(JsonAsset{.json = nlohmann::ordered_json::parse(bytes)});
  }

  nlohmann::ordered_json json;
};

}  // namespace kestrapine
