#pragma once

#include "core/startup/a_scene_loader.h"

namespace sv {

/// Leaves the opening cutscene, whose end calls "StartLoad".
class SceneLoader : public ASceneLoader {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void StartLoad() { StartRoutine(LoadNextScene()); }

 private:
  bool runOnStart = true;
};

}  // namespace sv
