/*
 * Loads one of two authored scenes, chosen by whether the save holds tutorial progress. Validate
 * rejects a scene name that does not exist, and derived loaders run LoadNextScene as a routine.
 */
#include "core/startup/a_scene_loader.h"

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "engine/prelude.h"

namespace sv {

Routine ASceneLoader::CallOnOrientationFix(std::function<void()> toCallOnFix) {
  Log::Info("Orientation Fixed.");
  if (toCallOnFix) toCallOnFix();
  co_return;
}

void ASceneLoader::Describe(Fields& fields) {
  fields("forceScarvale", forceScarvale);
  fields("scarvaleSceneName", scarvaleSceneName);
  fields("openingCutscene", openingCutscene);
}

void ASceneLoader::Validate() {
  for (const std::string& scene : {scarvaleSceneName, openingCutscene}) {
    if (!Scenes::Exists(scene)) throw ContentError(fmt::format("there is no scene \"{}\"", scene));
  }
}

Routine ASceneLoader::LoadNextScene() {
  // The key's presence decides, not its value, so progress of any kind skips the cutscene.
  const bool skipsCutscene = forceScarvale || SaveController::HasKey(StateController::TUTORIAL_STATE_KEY);
  const auto load = Scenes::LoadAsync(skipsCutscene ? scarvaleSceneName : openingCutscene);
  while (load && !load->isDone) co_await NextFrame();
}

}  // namespace sv
