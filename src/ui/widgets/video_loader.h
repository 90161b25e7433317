#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sv {

/// Loads a video into the player on its node and plays it, with a blocker up meanwhile. One that cannot be loaded is
/// logged, and the blocker goes all the same.
class VideoLoader : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnable() override;

  /// While inactive, it waits for the activation.
  void SetupVideo();

  std::string resourcePath;

 private:
  Routine Load();

  Ref<Node> loadingBlocker;
  bool playWhenEnabled = true;
  bool _isInitialized = false;
  bool _isPlayQueued = false;
  RoutineHandle loading;
};

}  // namespace sv
