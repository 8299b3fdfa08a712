#pragma once

#include <optional>

#include "server/Caller.h"
#include "server/Path.h"
#include "server/store/Query.h"

namespace kestrapine::server {

/// Throws a `Refusal` unless the caller may read this node in this way.
void CheckRead(Caller& caller, const Path& path, const std::optional<Query>& query);

}  // namespace kestrapine::server
