/*
 * Requests meet in SetupVideo, which raises the blocker and then either queues the request or
 * starts the loading routine. OnEnable picks a queued one up.
 */
#include "ui/widgets/video_loader.h"

#include "engine/prelude.h"
#include "engine/render/video/video_player.h"

namespace sv {

SV_COMPONENT(VideoLoader);

void VideoLoader::Describe(Fields& fields) {
  fields("resourcePath", resourcePath);
  fields("loadingBlocker", loadingBlocker);
  fields("playWhenEnabled", playWhenEnabled);
}

void VideoLoader::Start() {
  _isInitialized = true;
  // An OnEnable that came before Start did nothing, so it is made up for here.
  OnEnable();
}

void VideoLoader::OnEnable() {
  if (_isInitialized && (playWhenEnabled || _isPlayQueued)) SetupVideo();
}

void VideoLoader::SetupVideo() {
  if (loadingBlocker) loadingBlocker->SetActive(true);
  _isPlayQueued = !_isInitialized || !node().activeInHierarchy();
  if (_isPlayQueued) return;
  // A repeated request replaces the load under way, so two never run side by side.
  loading.Stop();
  loading = StartRoutine(Load());
}

Routine VideoLoader::Load() {
  // Loading takes a moment, in which the blocker should already be on screen.
  co_await NextFrame();
  auto& player = node().RequireComponent<VideoPlayer>();
  player.SetVideo(resourcePath);
  player.Prepare();
  if (player.isPrepared()) player.Play();
  if (loadingBlocker) loadingBlocker->SetActive(false);
}

}  // namespace sv
