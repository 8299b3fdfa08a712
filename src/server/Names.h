#pragma once

#include <string_view>

namespace kestrapine::server {

/// Whether a player's name, in valid UTF-8, reads as it shows: it holds no control character and nothing that
/// turns the direction of the text around it, with which one name could pass for another. The game checks the
/// same.
bool IsShowableName(std::string_view utf8);

}  // namespace kestrapine::server
