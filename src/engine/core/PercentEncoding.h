#pragma once

#include <string>
#include <string_view>

namespace kestrapine {

/// Writes every byte as "%XX", except ASCII letters, digits and the `plain` characters.
std::string PercentEncoded(std::string_view text, std::string_view plain);

}  // namespace kestrapine
