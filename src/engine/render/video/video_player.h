#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/content/call.h"
#include "engine/scene/component.h"

namespace sv {

class AudioSource;
class Texture;
class TheoraReader;

/// Plays a video on the unscaled clock. Its sound goes through the `AudioSource` beside it, if there is one. Only
/// frames that get painted are decoded. Disabling it stops the video.
class VideoPlayer : public Component {
 public:
  /// "Videos/NAME" is the storyboard content/video/NAME.yaml.
  static bool Exists(std::string_view resourcePath);

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  /// Stops the video before, and unloads it.
  void SetVideo(std::string resourcePath);
  void SetLoop(bool loop) { _loop = loop; }

  /// Loads the video inside the call. One that is missing or damaged is logged and raises `failed`; it is no fault.
  void Prepare();
  bool isPrepared() const { return reader != nullptr; }
  /// From the beginning, preparing first if need be. Does nothing while disabled.
  void Play();
  /// The picture stays, as it does at the end.
  void Stop();
  bool isPlaying() const { return isRunning; }

  /// The current picture; null unless prepared.
  const std::shared_ptr<Texture>& texture() const { return picture; }

  /// The end was reached; a looping video raises it each time round.
  Event<> finished;
  Event<> failed;

 private:
  void ShowFrame(int frame);

  std::string _video;
  bool _loop = false;
  bool _playOnEnable = false;
  std::vector<Call> _onFinished;
  std::vector<Call> _onFailed;

  std::shared_ptr<TheoraReader> reader;
  std::shared_ptr<Texture> picture;
  Ref<AudioSource> sound;
  double startTime = 0;
  int shownFrame = -1;
  bool isRunning = false;
  /// `playOnEnable` waits for the first frame, when whoever listens is awake.
  bool isPlayQueued = false;
};

}  // namespace sv
