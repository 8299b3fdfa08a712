#pragma once

namespace kestrapine {

/// The keys of the stored settings.
struct PrefsKeys {
  static constexpr const char* LANGUAGE = "language";
  static constexpr const char* CHANGED_NICKNAME = "changedNickname";
  static constexpr const char* LAST_NOTICE_CHECK_DATE = "lastNoticeCheckDate";
  static constexpr const char* DO_NOT_SHOW_DATE = "doNotShowDate";
  static constexpr const char* NOTICE = "notice";
  static constexpr const char* TUTORIAL_CONTEST = "contest.guide";
  static constexpr const char* CONTEST_NO = "contest.no";
  static constexpr const char* NEXT_CONTEST_DATE = "contest.Date";
  /// Stands for the back end that the contest pictures in the data folder came from.
  static constexpr const char* PICTURE_SOURCE = "contest.pictureSource";
  /// Followed by the picture's name.
  static constexpr const char* UNSENT_PICTURE = "contest.unsent/";
  /// Followed by the user's id, "/" and the gift's.
  static constexpr const char* GRANTED_GIFT = "gift.granted/";
};

}  // namespace kestrapine
