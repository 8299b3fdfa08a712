#pragma once

#include <string>

#include "engine/core/Result.h"

/// Stored settings that tell what the stored save holds, and so reach the disk only in one step with it.
namespace kestrapine::SaveMarks {

/// The setting is written with the next save that succeeds.
void Add(const std::string& key);
bool IsWaiting(const std::string& key);
/// Writes the save's text under its key, and with it the marks that are waiting.
Result<> StoreWith(const std::string& saveKey, const std::string& text);

}  // namespace kestrapine::SaveMarks
