#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace sv {

/// Leads a player with tutorial progress to the gameplay scene, and any other to the opening cutscene.
class ASceneLoader : public Component {
 public:
  static Routine CallOnOrientationFix(std::function<void()> toCallOnFix);

  void Describe(Fields& fields) override;
  void Validate() override;

 protected:
  Routine LoadNextScene();

 private:
  /// Goes to the gameplay scene even without progress.
  bool forceScarvale = false;
  std::string scarvaleSceneName;
  std::string openingCutscene;
};

}  // namespace sv
