#pragma once

#include "core/startup/a_scene_loader.h"
#include "engine/scene/task.h"

namespace sv {

/// Runs the first scene: the consent steps, then on to the next scene.
class PermissionsSceneLoader : public ASceneLoader {
 public:
  void Start() override;

  /// A step that fails is logged, and the game goes on without it.
  Task<> WaitForLegalConsent();
  /// The version check is switched off: the start-up does not run this. Fails when the installed version is no
  /// version number.
  Task<> WaitForVersionCheck();

  bool hasGivenConsent() const { return _hasGivenConsent; }
  bool hasCheckedVersion() const { return _hasCheckedVersion; }

 private:
  Routine LoadScene();

  bool _hasGivenConsent = false;
  bool _hasCheckedVersion = false;
};

}  // namespace sv
