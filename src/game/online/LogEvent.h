#pragma once

namespace kestrapine {

/// The codes of the server's log, which operators rely on.
enum class LogEvent { GemAdd = 10, GemRemove = 11, GiftReceive = 20, CouponUse = 21, ContestReward = 30 };

}  // namespace kestrapine
