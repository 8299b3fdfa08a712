#pragma once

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

}  // namespace kestrapine::server::limits
