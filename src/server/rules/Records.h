#pragma once

#include "server/Json.h"

/// The shapes of what players write. Each check throws a `Refusal` for a value that does not fit.
namespace kestrapine::server {

void CheckProfileField(std::string_view name, const Json& value);
/// Whether a player could set this profile name today: one stored otherwise, as by an operator or before a
/// rule, is not shown under what others read.
bool IsProfileName(const Json& name);
void CheckSummary(const Json& summary);
void CheckLayout(const Json& layout);
void CheckComment(const Json& comment);
void CheckReceiptTime(const Json& time);
void CheckExport(const Json& record);
void CheckLogRecord(const Json& record);

}  // namespace kestrapine::server
