/*
 * Shows the frame of an Ogg Theora file that matches the unscaled time since `Play`. `Prepare`
 * opens the reader, texture and sound; `Update` turns elapsed time into a frame number, and
 * `ShowFrame` queues its decoding. A null `reader` means unprepared, so `isRunning` may be true
 * only while one is loaded.
 */
#include "engine/render/video/video_player.h"

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/prelude.h"
#include "engine/render/texture.h"
#include "engine/render/video/theora_reader.h"

namespace sv {
namespace {

constexpr std::string_view FOLDER = "Videos/";

/// Empty for a path that can name no video.
std::string FileOf(std::string_view resourcePath) {
  // "Videos/intro" becomes "FOLDER/video/intro.ogv", with FOLDER from `Content::folder()`.
  if (!resourcePath.starts_with(FOLDER) || Contains(resourcePath, "..")) return {};
  return fmt::format("{}/video/{}.ogv", Content::folder(), resourcePath.substr(FOLDER.size()));
}

void Announce(const Event<>& event, const std::vector<Call>& calls) {
  event.Raise();
  for (const Call& call : calls) call.Invoke();
}

}  // namespace

SV_COMPONENT(VideoPlayer);

bool VideoPlayer::Exists(std::string_view resourcePath) {
  std::error_code error;
  return std::filesystem::is_regular_file(FileOf(resourcePath), error);
}

void VideoPlayer::Describe(Fields& fields) {
  fields("video", _video);
  fields("loop", _loop);
  fields("playOnEnable", _playOnEnable);
  fields("onFinished", _onFinished);
  fields("onFailed", _onFailed);
}

void VideoPlayer::Validate() {
  if (!_video.empty() && !Exists(_video)) throw ContentError(fmt::format("no video '{}'", _video));
}

void VideoPlayer::OnEnable() { isPlayQueued = _playOnEnable; }

void VideoPlayer::OnDisable() { Stop(); }

// Stopping comes first: `Update` uses `reader` unchecked while `isRunning` is set.
void VideoPlayer::SetVideo(std::string resourcePath) {
  Stop();
  _video = std::move(resourcePath);
  reader.reset();
  picture.reset();
}

void VideoPlayer::Prepare() {
  if (isPrepared()) return;
  auto loaded = std::make_shared<TheoraReader>(FileOf(_video));
  if (loaded->frameCount() == 0) {
    Log::Error("The video \"{}\" cannot be loaded", _video);
    return Announce(failed, _onFailed);
  }
  reader = std::move(loaded);
  picture = Texture::Create(reader->width(), reader->height());
  // Forgetting the old frame number makes `ShowFrame(0)` fill the new texture.
  shownFrame = -1;
  ShowFrame(0);
  sound = node().GetComponent<AudioSource>();
  if (sound) sound->SetClip(AudioClip::FromFile(_video, FileOf(_video)));
}

void VideoPlayer::Play() {
  if (!isActiveAndEnabled()) return;
  // This also clears `isPlayQueued`, so a queued video that fails to load is not tried again next
  // frame.
  Stop();
  Prepare();
  if (!isPrepared()) return;
  isRunning = true;
  startTime = Time::preciseUnscaledTime();
  ShowFrame(0);
  if (sound) sound->Play();
}

void VideoPlayer::Stop() {
  isRunning = isPlayQueued = false;
  if (sound) sound->Stop();
}

void VideoPlayer::Update() {
  if (isPlayQueued) Play();
  if (!isRunning) return;
  const double frame = (Time::preciseUnscaledTime() - startTime) * reader->frameRate();
  // At 25 frames a second, 0.5 s gives 12.5 and shows frame 12. With 100 frames, 4 s gives 100,
  // which ends playback on frame 99.
  if (frame < reader->frameCount()) return ShowFrame(static_cast<int>(frame));
  ShowFrame(reader->frameCount() - 1);
  isRunning = false;
  // Restarting precedes the announcement, so a listener that calls `Stop` ends the loop.
  if (_loop) Play();
  Announce(finished, _onFinished);
}

void VideoPlayer::ShowFrame(int frame) {
  if (std::exchange(shownFrame, frame) == frame) return;
  // The lambda shares ownership of the reader, which thus outlives a `SetVideo` made before the
  // pixels are needed.
  picture->EditPixelsWhenNeeded([reader = reader, frame](std::span<uint8_t> pixels) { reader->Decode(frame, pixels); });
}

}  // namespace sv
