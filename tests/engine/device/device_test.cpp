/*
 * Checks what the engine reports about the device and how it reacts to it: language, a lasting id,
 * random secrets, screen orientation, opening of addresses, and the events for focus, pause and
 * quitting. Where something must outlast the run, the test relaunches the engine and reads it
 * again.
 */
#include "engine/device/device.h"

#include "engine/device/application.h"
#include "engine/device/display.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheLanguageComesFromTheLocale) {
  // Only the language part counts, in lower case: the region and the encoding are dropped, and
  // both "C" and an empty locale give "en".
  for (const auto& [locale, language] : {std::pair{"pt_BR.UTF-8", "pt"}, {"AR", "ar"}, {"C.UTF-8", "en"}, {"", "en"}}) {
    Device::SetLocale(locale);
    EXPECT_EQ(Device::language(), language) << locale;
  }
}

TEST_F(DeviceTest, TheIdOutlastsAWipeOfThePreferences) {
  const std::string id = Device::uniqueId();
  Prefs::DeleteAll();
  // The relaunch comes after the wipe, so an id kept only in the preferences would be a different
  // one by now.
  Relaunch();
  EXPECT_EQ(Device::uniqueId(), id);
}

TEST_F(DeviceTest, ASecretIsDrawnFromItsAlphabetAndNeverRepeats) {
  const std::string first = Device::RandomSecret(64, "AB7");
  EXPECT_EQ(first.size(), 64u);
  EXPECT_EQ(first.find_first_not_of("AB7"), std::string::npos);
  // With even odds, the chance that one of three letters is missing from 64 draws is below one in
  // ten billion.
  for (const char letter : {'A', 'B', '7'}) EXPECT_NE(first.find(letter), std::string::npos) << letter;
  EXPECT_NE(Device::RandomSecret(64, "AB7"), first);
  // There is nothing to draw from in an empty alphabet, so the call throws instead of returning an
  // empty text.
  EXPECT_THROW(Device::RandomSecret(4, ""), std::invalid_argument);
}

TEST_F(DeviceTest, TurningTheScreenSwapsItsSidesOnlyWhenTheyDisagree) {
  using enum ScreenOrientation;
  // Holds the size before the turn, the orientation asked for and the size expected afterwards.
  struct Case {
    Vec2 size;
    ScreenOrientation wanted;
    Vec2 turned;
  };
  // 1300x600 turned to Portrait becomes 600x1300, while a size that already fits stays as it is. A
  // square has no sides to swap, and AutoRotation asks for no particular side.
  for (const auto& [size, wanted, turned] :
       {Case{{1300, 600}, Portrait, {600, 1300}}, Case{{600, 1300}, Portrait, {600, 1300}},
        Case{{600, 1300}, LandscapeRight, {1300, 600}}, Case{{1300, 600}, LandscapeLeft, {1300, 600}},
        Case{{700, 700}, Portrait, {700, 700}}, Case{{1300, 600}, AutoRotation, {1300, 600}}}) {
    Display::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Display::SetOrientation(wanted);
    EXPECT_EQ(Display::size(), turned) << size.x << "x" << size.y << " to " << static_cast<int>(wanted);
  }
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(Device::OpenAddress("https://example.com/terms"));
  // A file address, a bare path, something that looks like a command-line option and an empty text
  // are all turned down.
  for (const char* address : {"file:///bin/sh", "/bin/sh", "--help", ""}) EXPECT_FALSE(Device::OpenAddress(address));
}

TEST_F(DeviceTest, LeavingAndQuittingAreEachAnnouncedOnce) {
  // Declared in the test's own scope, so it is still there when Shutdown raises the quitting
  // event.
  const Object listener;
  std::string story;
  Application::focusChanged().Subscribe(&listener, [&](bool has) { story += has ? "focus " : "blur "; });
  Application::pauseChanged().Subscribe(&listener, [&](bool is) { story += is ? "pause " : "resume "; });
  // Appends the last word and stores the story in one step. Finding it after the relaunch shows
  // that a preference set while quitting is still kept.
  Application::quitting().Subscribe(&listener, [&] { Prefs::SetString("story", story += "quit"); });

  // The second true repeats the state already reached, so it adds nothing to the story; the false
  // then brings "focus" and "resume" once each.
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
