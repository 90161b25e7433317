#include "engine/device/device.h"

#include "engine/device/application.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheLanguageComesFromTheLocale) {
  for (const auto& [locale, language] : {std::pair{"pt_BR.UTF-8", "pt"}, {"AR", "ar"}, {"C.UTF-8", "en"}, {"", "en"}}) {
    Device::SetLocale(locale);
    EXPECT_EQ(Device::language(), language) << locale;
  }
}

TEST_F(DeviceTest, TheIdOutlastsAWipeOfThePreferences) {
  const std::string id = Device::uniqueId();
  Prefs::DeleteAll();
  Relaunch();
  EXPECT_EQ(Device::uniqueId(), id);
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(Device::OpenAddress("https://example.com/terms"));
  for (const char* address : {"file:///bin/sh", "/bin/sh", "--help", ""}) EXPECT_FALSE(Device::OpenAddress(address));
}

TEST_F(DeviceTest, LeavingAndQuittingAreEachAnnouncedOnce) {
  const Object listener;
  std::string story;
  Application::focusChanged().Subscribe(&listener, [&](bool has) { story += has ? "focus " : "blur "; });
  Application::pauseChanged().Subscribe(&listener, [&](bool is) { story += is ? "pause " : "resume "; });
  Application::quitting().Subscribe(&listener, [&] { Prefs::SetString("story", story += "quit"); });

  for (const bool isAway : {true, true, false}) {
    Application::QueueFocus(!isAway);
    Application::QueuePause(isAway);
    RunFrames();
    EXPECT_EQ(Application::isAsleep(), isAway);
  }
  engine->Shutdown();
  Relaunch();
  EXPECT_EQ(Prefs::GetString("story"), "blur pause focus resume quit");
}

}  // namespace
}  // namespace sv
