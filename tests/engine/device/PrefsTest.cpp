/*
 * Checks that stored settings come back with their types, and that they outlive a killed process,
 * a full disk and a failing one. The tests open the store on a file in a folder of their own,
 * write, and mostly close and reopen it to see what really reached the file. Prefs is one store
 * for the whole process, so an Open refers to the file used until the next Close. Disk trouble is
 * caused by a size limit on files or by the helpers FullDisk and FailingDisk, which work for as
 * long as they are in scope.
 */
#include <cerrno>
#include <csignal>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Prefs.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

class PrefsTest : public testing::Test {
 protected:
  TempFolder folder;
  const std::filesystem::path file = folder / "prefs";
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAndBytesAcrossRuns) {
  // The explicit length of 27 bytes keeps the zero byte and what follows it, where a plain literal
  // would end. The first 20 bytes, quote included, serve as the key, and a mebibyte of text makes
  // the value long.
  const std::string awkward = std::string("'); DROP TABLE prefs; \0 한", 27) + std::string(1 << 20, 'x');
  Prefs::Open(file);
  Prefs::SetString(awkward.substr(0, 20), awkward);
  Prefs::SetString("digits", "12");
  Prefs::SetString("empty", "");
  Prefs::SetString("number", "replaced");
  // A key holds one value, so the number takes the place of the text stored under it.
  Prefs::SetInt("number", -12);
  Prefs::SetInt("gone", 1);
  Prefs::Delete("gone");
  Prefs::Close();

  Prefs::Open(file);
  EXPECT_TRUE(Prefs::GetString(awkward.substr(0, 20)) == awkward);
  EXPECT_EQ(Prefs::GetString("digits"), "12");
  // The text "12" is not turned into a number: asking for the wrong type gives the fallback.
  EXPECT_EQ(Prefs::GetInt("digits", 7), 7);
  EXPECT_EQ(Prefs::GetString("empty", "absent"), "");
  EXPECT_EQ(Prefs::GetInt("number"), -12);
  EXPECT_FALSE(Prefs::Has("gone"));
  // The long key, digits, empty and number are left, as gone was deleted.
  EXPECT_EQ(Prefs::All().size(), 4u);
}

TEST_F(PrefsTest, AWriteSurvivesAKillRightAfterIt) {
  const auto writeAndDie = [this] {
    Prefs::Open(file);
    Prefs::SetString("savedata", "progress");
    std::raise(SIGKILL);
  };
  // The statement runs in a child process. SIGKILL cannot be caught, so nothing gets a chance to
  // flush or close, and the parent then reads what the child left in the file.
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("savedata"), "progress");
}

TEST_F(PrefsTest, AFullDiskIsReportedAndKeepsTheOldValue) {
  Prefs::Open(file);
  Prefs::SetString("savedata", "old");

  // A write beyond the size limit raises this signal, which would end the process by default.
  // Ignored, it lets the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Files may grow to 256 KiB, too little for the value of 1 MiB. The hard limit stays as it was,
  // since an ordinary process could not raise it again.
  const rlimit full{.rlim_cur = 1 << 18, .rlim_max = roomy.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  const Result<> result = Prefs::SetString("savedata", std::string(1 << 20, 'x'));
  // Lifted before the checks, so that they and the last write run without the limit.
  setrlimit(RLIMIT_FSIZE, &roomy);

  ASSERT_FALSE(result);
  EXPECT_THAT(result.Error().message, testing::HasSubstr(file.string()));
  EXPECT_EQ(Prefs::GetString("savedata"), "old");
  EXPECT_TRUE(Prefs::SetString("savedata", "new"));
}

TEST_F(PrefsTest, AStoreOnAFullDiskOpensAndTakesWritesOnceThereIsRoom) {
  Prefs::Open(file);
  Prefs::SetString("savedata", "old");
  Prefs::Close();
  {
    const FullDisk fullDisk;
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetString("savedata"), "old");
    EXPECT_FALSE(Prefs::SetString("savedata", "new"));
  }
  // The store was opened while the disk was full and is not reopened here: the same one must
  // accept writes as soon as there is room.
  EXPECT_TRUE(Prefs::SetString("savedata", "new"));
  Prefs::Close();
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("savedata"), "new");
}

TEST_F(PrefsTest, OnlyAFullDiskIsTakenForOneAndAFailingOneKeepsWhatIsStored) {
  Prefs::Open(file);
  Prefs::SetString("savedata", "old");
  Prefs::Close();

  struct Case {
    int code;
    int systemError;
    bool isFull;
    const char* told;
  };
  // The same SQLite code appears with two system errors: ENOSPC makes it a full disk, EIO a
  // failing one. The code alone cannot decide.
  const Case cases[] = {
      {SQLITE_FULL, 0, true, "database or disk is full"},
      // How a full disk stops the shared index of the log from growing.
      {SQLITE_IOERR_SHMSIZE, ENOSPC, true, "disk I/O error (No space left on device)"},
      {SQLITE_IOERR_SHMSIZE, EIO, false, "disk I/O error (Input/output error)"},
      {SQLITE_IOERR_WRITE, EIO, false, "disk I/O error (Input/output error)"},
  };
  for (const Case& disk : cases) {
    SCOPED_TRACE(disk.code);
    const std::string full = fmt::format("The disk of {} is full: {}", file.string(), disk.told);
    const std::string failed = fmt::format("The disk of {} failed: {}", file.string(), disk.told);
    // The log keeps the entries of earlier cases, and the last two cases expect the very same
    // text, so the difference is compared rather than the total.
    const int fullBefore = Log::CountRecent(full);
    const int failedBefore = Log::CountRecent(failed);
    {
      const FailingDisk failing(disk.code, disk.systemError);
      if (disk.isFull) {
        Prefs::Open(file);
        EXPECT_EQ(Prefs::GetString("savedata"), "old");
        EXPECT_FALSE(Prefs::SetString("savedata", "new"));
      } else {
        EXPECT_THAT([this] { Prefs::Open(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fmt::format(
                        "The stored settings in {} cannot be used: {}", file.string(), disk.told))));
      }
    }
    // Opening, reading and writing on a full disk together leave a single entry.
    EXPECT_EQ(Log::CountRecent(full) - fullBefore, disk.isFull ? 1 : 0);
    EXPECT_EQ(Log::CountRecent(failed) - failedBefore, disk.isFull ? 0 : 1);
    Prefs::Close();
    // The disk works again at this point. The old value must be there, whether the store could be
    // opened during the trouble or not.
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetString("savedata"), "old");
    Prefs::Close();
  }
}

TEST_F(PrefsTest, ADamagedFileIsNamedAndLeftAsItIs) {
  const std::string rubbish(5000, '?');
  Files::Write(file, rubbish);
  EXPECT_THAT([this] { Prefs::Open(file); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string())));
  // The refusal leaves the bytes alone, so the damaged file is neither replaced by a new store nor
  // repaired in place.
  EXPECT_EQ(Files::Read(file), rubbish);
}

}  // namespace
}  // namespace kestrapine
