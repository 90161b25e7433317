/*
 * Starts the inherited scene change from Start, if runOnStart is set, or through the named action.
 */
#include "core/startup/scene_loader.h"

#include "engine/content/fields.h"

namespace sv {

SV_COMPONENT(SceneLoader);

void SceneLoader::Describe(Fields& fields) {
  // Keeps the inherited scene names readable from content.
  ASceneLoader::Describe(fields);
  fields("runOnStart", runOnStart);
  fields.Action("StartLoad", [this] { StartLoad(); });
}

void SceneLoader::Start() {
  if (runOnStart) StartLoad();
}

}  // namespace sv
