/*
 * Levels of graphics quality, numbered upwards from the lowest to the highest.
 */
#pragma once

namespace kestrapine {

enum class GraphicSetting { low = 0, medium = 1, high = 2, veryHigh = 3 };

}  // namespace kestrapine
