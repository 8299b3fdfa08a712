#pragma once

#include <string>
#include <string_view>

#include "server/Json.h"
#include "server/Path.h"

/// The texts that rows of the tree are found by. Their byte order is the order that queries promise, and
/// the rows of a subtree are those that begin with its root's text.
namespace kestrapine::server::rowkeys {

/// Ends every key, and sorts before any character of one.
inline constexpr char KeyEnd = ',';

/// Integer keys sort first, as numbers.
std::string Encode(std::string_view key);
std::string Encode(const Path& path);
std::string_view Decode(std::string_view encodedKey);

/// The first encoded key of a text, its end mark included.
std::string_view FirstKey(std::string_view encoded);

/// A text above all that begin with the prefix, and below any later one.
std::string After(std::string_view prefix);

/// Whether children at this path can be ordered by a child of theirs.
bool IsOrderable(const Path& path);

/// What the index rows of one field of a node's children begin with. A value and the child's key follow.
std::string OrderingPrefix(const Path& parent, std::string_view field);

/// Null, false, true, numbers, texts, lists.
std::string EncodeValue(const Json& value);

}  // namespace kestrapine::server::rowkeys
