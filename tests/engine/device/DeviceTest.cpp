/*
 * Checks what is handed to the system: addresses to open, notifications, and the language that it
 * reports. Opened addresses are read back from a record that Device keeps, while a notification
 * goes through a real program that the test puts in place.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceLanguage.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

TEST(Device, OpensOnlyWebAndMailAddressesAndEscapesFiles) {
  for (const char* url : {"", "--help", "file:///etc/passwd", "/bin/sh"})
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
  EXPECT_TRUE(Device::OpenUrl("mailto:help@example.com"));
  EXPECT_TRUE(Device::OpenFile("/tmp/a b;$(é).png"));
  // Bytes with a meaning in an address or a shell are escaped one by one, so é becomes the two
  // bytes %C3%A9. The slashes of the path stay.
  EXPECT_THAT(Device::Requested().openedUrls,
              testing::ElementsAre("mailto:help@example.com", "file:///tmp/a%20b%3B%24%28%C3%A9%29.png"));
}

TEST(Device, ANotificationReachesTheDesktopWordForWord) {
  const TempFolder folder;
  const std::filesystem::path program = folder / "notify-send";
  Files::Write(program, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.heard\"\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  const std::filesystem::path heard = folder / "notify-send.heard";
  // Reading from a pipe blocks until the program has opened it and written, so the test needs no
  // waiting loop however late the program runs.
  ASSERT_EQ(mkfifo(heard.c_str(), S_IRWXU), 0);
  // With this folder as the whole search path, no installed program of the same name can be found
  // instead.
  setenv("PATH", folder.Path().c_str(), true);

  Device::SetAttended(true);
  Device::Notify("--help", "a b; $(reboot) '");
  std::string arguments;
  std::getline(std::ifstream(heard), arguments);
  // The double dash ends the options, so a title such as --help counts as text. The rest arrives
  // unchanged, as no shell has interpreted it.
  EXPECT_THAT(arguments, testing::EndsWith("|--|--help|a b; $(reboot) '|"));
}

TEST(DeviceLanguage, NamesAndLocalesLeadToEachOther) {
  const DeviceLanguage cases[] = {{"Korean", "ko_KR"},
                                  {"French", "fr_FR"},
                                  {"Portuguese", "pt_BR"},
                                  {"ChineseSimplified", "zh_CN"},
                                  {"ChineseTraditional", "zh_TW"}};
  for (const auto& [name, locale] : cases) {
    EXPECT_EQ(DeviceLanguage::OfLocale(locale).name, name);
    EXPECT_EQ(DeviceLanguage::Named(name).value().locale, locale);
  }
  // A locale outside the table above still finds its language: Hong Kong goes with the traditional
  // script.
  EXPECT_EQ(DeviceLanguage::OfLocale("zh_HK").name, "ChineseTraditional");
  EXPECT_FALSE(DeviceLanguage::Named("Elvish"));
}

TEST(DeviceLanguage, AMachineWithoutOneIsEnglish) {
  // LC_ALL outranks the other locale variables, so the machine's own settings have no say here.
  setenv("LC_ALL", "C.UTF-8", true);
  EXPECT_EQ(DeviceLanguage::OfSystem().name, "English");
  EXPECT_EQ(DeviceLanguage::OfSystem().locale, "en_US");
}

}  // namespace
}  // namespace kestrapine
