/*
 * Checks what the sound manager plays and how loudly, reading the music source on its node, the
 * listener volume and the list of started sounds. Music follows the game state and is lowered
 * while a popup is open. Some tests launch the whole game, others spawn the manager alone.
 */
#include "ui/sound/sound_manager.h"

#include "core/controllers/state_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/device/application.h"
#include "support/game_test.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/settings_popup.h"

namespace sv {

namespace {

class SoundManagerTest : public GameTest {
 protected:
  static AudioSource& music() { return SoundManager::Instance()->node().RequireComponent<AudioSource>(); }
};

TEST_F(SoundManagerTest, TheMusicFollowsTheStateAndDucksUnderAPopup) {
  // The manager exists before the launch here, and the launch must not leave a second one beside
  // it.
  Spawn("from: Game/SoundManager");
  RunFrames(2);
  EXPECT_FALSE(music().isPlaying());

  LaunchGame();
  EXPECT_EQ(Scenes::FindAll<SoundManager>().size(), 1);
  EXPECT_EQ(music().clip().name(), "menu_music");
  PopupController::instance()->settingsPopup()->Show();
  EXPECT_FLOAT_EQ(music().volume(), 0.4f);
  PopupController::instance()->settingsPopup()->Hide();
  EXPECT_FLOAT_EQ(music().volume(), 0.7f);

  StateController::instance()->SetGameState(StateController::State::GameRunning);
  RunFrames();
  EXPECT_TRUE(music().clip().name().starts_with("game_music"));
}

TEST_F(SoundManagerTest, LosingFocusMutesUntilItReturns) {
  LaunchGame();
  Application::QueueFocus(false);
  RunFrames();
  // Mutes what lost focus has already muted. Saving the current volume again would store 0, and
  // the returning focus would then restore silence.
  SoundManager::Instance()->MuteAudio();
  EXPECT_EQ(Audio::listenerVolume(), 0);
  Application::QueueFocus(true);
  RunFrames();
  EXPECT_EQ(Audio::listenerVolume(), 1);
}

TEST_F(SoundManagerTest, AFamilyKeepsItsGapAndAnUnknownNameIsOnlyLogged) {
  Spawn("from: Game/SoundManager");
  // A sound is requested on every frame, yet 10 to 30 starts in 180 frames mean one per 6 to 18
  // frames.
  for (int frame = 0; frame < 180; ++frame) {
    SoundManager::PlayRandomZombieSound();
    RunFrames();
  }
  const size_t groans = Audio::TakeStarted().size();
  EXPECT_GE(groans, 10);
  EXPECT_LE(groans, 30);
  EXPECT_FALSE(Logged("Sound not found"));

  SoundManager::PlaySound("kazoo", false);
  EXPECT_TRUE(Logged("Sound not found! - kazoo"));
}

}  // namespace

}  // namespace sv
