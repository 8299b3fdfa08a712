#pragma once

#include "engine/core/Callback.h"

namespace kestrapine {

struct ContestEntryData;
struct EntrySelection;
struct MyDioramaData;

/// What the contest screen and the entry view ask of the main scene, which fills it in.
struct ContestLinks {
  Callback<const MyDioramaData&> loadMyDiorama;
  Callback<> clearMyDiorama;

  /// These switch the main screen's panel.
  Callback<> showCatalogue;
  Callback<> showContests;
  Callback<const ContestEntryData&, const EntrySelection&> showContestEntry;
};

}  // namespace kestrapine
