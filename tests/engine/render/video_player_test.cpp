/*
 * Plays a video through the engine and checks its timing against the sound, its picture against a
 * separate decoding, and its way of failing. Engine time drives playback, so each test runs frames
 * or seconds and then looks at the player, its texture or its node.
 */
#include "engine/render/video/video_player.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/render/video/theora_reader.h"
#include "support/engine_test.h"

namespace sv {
namespace {

using VideoPlayerTest = EngineTest;

TEST_F(VideoPlayerTest, PlaysWithItsSoundAndReportsEachEnd) {
  Node& node = Spawn("{AudioSource: {}, VideoPlayer: {video: Videos/opening, playOnEnable: true, loop: true}}");
  auto& player = node.RequireComponent<VideoPlayer>();
  int ends = 0;
  player.finished.Subscribe(&node, [&] { ++ends; });

  RunSeconds(9.9);
  EXPECT_EQ(ends, 0);
  EXPECT_NEAR(node.RequireComponent<AudioSource>().time(), 9.9, 0.05);
  RunSeconds(1);
  EXPECT_EQ(ends, 1);
  // After 10.9 s and one end the sound is at 0.9, so a round takes about 10 s and the sound
  // restarts with the picture.
  EXPECT_NEAR(node.RequireComponent<AudioSource>().time(), 0.9, 0.05);
  player.SetLoop(false);
  // Long enough for two more rounds, yet only the current one may end.
  RunSeconds(25);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, SkippingAheadShowsTheSamePictureAsDecodingEveryFrame) {
  auto& player = Spawn("VideoPlayer: {video: Videos/opening}").RequireComponent<VideoPlayer>();
  player.Play();
  // Two engine frames go to one video frame, so this reaches frame 45.
  RunFrames(2 * 45 + 1);

  TheoraReader reader(Content::folder() + "/video/opening.ogv");
  std::vector<uint8_t> expected(player.texture()->pixels().size());
  // Decodes in order into one buffer, which is left holding frame 45.
  for (int frame = 0; frame <= 45; ++frame) reader.Decode(frame, expected);
  EXPECT_TRUE(std::ranges::equal(player.texture()->pixels(), expected));
  const uint8_t* topMiddle = &expected[reader.width() / 2 * 4];
  EXPECT_GT(topMiddle[2], topMiddle[0] + 60) << "the sky is blue, and at the top";
}

TEST_F(VideoPlayerTest, AMissingVideoIsReportedButIsNoFault) {
  Node& node = Spawn("VideoPlayer: {video: Videos/lost, playOnEnable: true, onFailed: '^:Deactivate'}");
  RunFrames(2);
  // The node was switched off by the player's onFailed binding.
  EXPECT_FALSE(node.activeSelf());
  EXPECT_TRUE(Logged("\"Videos/lost\" cannot be loaded"));
}

}  // namespace
}  // namespace sv
