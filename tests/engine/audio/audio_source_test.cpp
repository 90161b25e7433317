/*
 * Checks the position, state and record of started sounds that a source reports as simulated time
 * passes. Most tests start a clip of known length, run for a while and compare the source's time
 * with the time passed multiplied by the pitch. The last one repeats this with an output device
 * open, which must not change the results.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "support/engine_test.h"

namespace sv {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  /// The clip is two seconds long.
  AudioSource& SpawnSource(const std::string& fields = "") {
    // With no extra fields the text ends in a comma, which a YAML flow mapping allows.
    return Spawn("AudioSource: {clip: engine_idle, " + fields + "}").RequireComponent<AudioSource>();
  }
};

TEST_F(AudioSourceTest, AdvancesAtItsLivePitchWhateverTheTimeScale) {
  AudioSource& source = SpawnSource("playOnEnable: true");
  Time::SetTimeScale(0);
  RunSeconds(0.5);
  // Half a second at pitch 1 and half a second at pitch 2 put the position at 0.5 + 1 = 1.5 s.
  source.SetPitch(2);
  RunSeconds(0.5);
  EXPECT_NEAR(source.time(), 1.5, 0.02);
  EXPECT_TRUE(source.isPlaying());

  // Adds 0.6 s of sound, which takes the position from 1.5 s past the end at 2 s.
  RunSeconds(0.3);
  source.SetLoop(true);
  EXPECT_FALSE(source.isPlaying()) << "an ended clip does not come back to life";
  source.Play();
  // At pitch 2 this plays 2.5 s of sound, so the looping clip has wrapped round once and stands at
  // 0.5 s.
  RunSeconds(1.25);
  EXPECT_NEAR(source.time(), 0.5, 0.02);
}

TEST_F(AudioSourceTest, PausesSeeksAndRestarts) {
  AudioSource& source = SpawnSource();
  source.SetTime(1);
  source.Play();
  RunSeconds(0.5);
  source.Pause();
  RunSeconds(5);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_NEAR(source.time(), 1.5, 0.02);
  // Play on a paused source went on from 1.5 s; on a source that is already playing it starts
  // again from 0.
  source.Play();
  EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, RecordsWhatStartedAndStartsNothingWhileDisabled) {
  AudioSource& source = SpawnSource("pitch: 1.5, playOnEnable: true");
  source.PlayOneShot(AudioClip::Find("jump"));
  source.SetEnabled(false);
  // Adds no third entry to the record below, since a disabled source does not start.
  source.Play();
  EXPECT_FALSE(source.isPlaying());

  const std::vector<StartedSound> started = Audio::TakeStarted();
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0].clip.name(), "engine_idle");
  EXPECT_EQ(started[1].clip.name(), "jump");
  // The one-shot takes on the pitch of the source that played it.
  EXPECT_EQ(started[1].pitch, 1.5f);
  EXPECT_TRUE(Audio::TakeStarted().empty());
}

TEST_F(AudioSourceTest, AMisspeltClipIsAContentMistake) {
  expectedFaults = 1;
  Spawn("AudioSource: {clip: jupm}");
  EXPECT_TRUE(Logged(":1: no sound 'jupm'"));
}

TEST_F(AudioSourceTest, ADeviceChangesNothingThatTheGameSees) {
  // Makes OpenAL Soft use its null output, so the test needs no sound hardware. It has to be set
  // before the device is opened.
  setenv("ALSOFT_DRIVERS", "null", true);
  ASSERT_TRUE(Audio::OpenDevice());
  AudioSource& effect = SpawnSource("playOnEnable: true");
  AudioSource& music = SpawnSource("loop: true");
  music.SetClip(AudioClip::Find("menu_music"));
  music.Play();
  // More than the device has channels.
  for (int i = 0; i < 300; ++i) effect.PlayOneShot(effect.clip());
  RunSeconds(3);
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_NEAR(music.time(), 3, 0.02);
}

}  // namespace
}  // namespace sv
