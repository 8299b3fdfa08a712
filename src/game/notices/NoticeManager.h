#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "game/base/Singleton.h"
#include "game/notices/NoticeData.h"

namespace kestrapine {

/// Downloads the notice when its scene starts, and shows it when it is new or was closed an hour ago.
class NoticeManager : public Singleton<NoticeManager> {
 public:
  static constexpr int ONE_HOUR_SEC = 3600;

  /// As last downloaded.
  NoticeData data;

  /// Downloads the notice, and tells whether that worked. A failure changes nothing.
  void GetNoticeData(Callback<bool> onEnd);

  /// Stores the present moment under the key of a stored setting, and gives the stored text.
  static std::string StoreNow(const char* key);

 protected:
  void OnFirstFrame() override;

 private:
  Routine GetNoticeCoroutine(Callback<bool> onEnd);
  void Take(NoticeData downloaded);
  /// The first check ever says no, so that a new player is left in peace.
  bool CheckShow();

  /// A changed notice has been downloaded and not yet shown.
  bool showNotice = false;
};

}  // namespace kestrapine
