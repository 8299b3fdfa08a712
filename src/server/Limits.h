#pragma once

#include <chrono>
#include <cstddef>

/// What the back end accepts. The game's input fields use the same lengths, which count code points.
namespace kestrapine::server::limits {

inline constexpr int NameLength = 24;
inline constexpr int TitleLength = 40;
inline constexpr int CommentLength = 200;
inline constexpr int EmailLength = 254;
inline constexpr int MinPasswordLength = 6;
inline constexpr int PasswordLength = 128;
inline constexpr int KeyLength = 64;

inline constexpr std::size_t BodyBytes = 2 * 1024 * 1024;
inline constexpr std::size_t PictureBytes = 512 * 1024;
inline constexpr std::size_t LayoutBytes = 64 * 1024;
inline constexpr std::size_t LogRecordBytes = 2 * 1024;

/// Of a path, and of the nesting in a body.
inline constexpr std::size_t Depth = 12;
inline constexpr std::size_t ChangesPerPatch = 64;
inline constexpr std::size_t LayoutItems = 200;
inline constexpr int CommentsPerEntry = 2000;
inline constexpr std::size_t SavedGamesPerPlayer = 4;

/// Pages that a contest of a hundred entries fills, so that none costs more in a larger one.
inline constexpr std::size_t SummariesPerPage = 100;
inline constexpr std::size_t LeavesPerRead = 50'000;

/// How often one caller may do a thing: so many times in a window that opens with the first.
struct Allowance {
  int times;
  std::chrono::minutes window;
};

/// Wrong guesses, by the caller's address: at a password together with the login, so that a stranger's
/// guesses slow down nobody else, at passwords across logins, so that guessing costs as much spread out, and
/// at export codes.
inline constexpr Allowance SignInMisses{10, std::chrono::minutes(5)};
inline constexpr Allowance AddressSignInMisses{50, std::chrono::minutes(5)};
inline constexpr Allowance ExportCodeMisses{20, std::chrono::minutes(5)};
/// What stays in the store, by the caller's address, and log records also by player. A school's worth of
/// players behind one address stays within them.
inline constexpr Allowance SignUps{20, std::chrono::hours(1)};
inline constexpr Allowance DeviceAccounts{100, std::chrono::hours(1)};
inline constexpr Allowance Exports{20, std::chrono::hours(1)};
inline constexpr Allowance PlayerLogRecords{60, std::chrono::hours(1)};
inline constexpr Allowance AddressLogRecords{600, std::chrono::hours(1)};
/// Comments, by player and by the caller's address, so that one player cannot fill an entry's comments.
inline constexpr Allowance PlayerComments{30, std::chrono::hours(1)};
inline constexpr Allowance AddressComments{300, std::chrono::hours(1)};

/// Sessions that an account keeps for each purpose: one for each of a player's devices. The oldest goes when
/// another starts, so that signing in again and again stores nothing more.
inline constexpr int SessionsPerAccount = 10;

}  // namespace kestrapine::server::limits
