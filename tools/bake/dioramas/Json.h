#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace kestrapine::bake {

using Json = nlohmann::ordered_json;

/// Rounded to six places, so that records read well.
Json ToJson(float number);
Json ToJson(Vec3 vector);
Json ToJson(Quat rotation);
Json ToJson(Color color);

}  // namespace kestrapine::bake
