/*
 * Finds the scene that a launch opens. Its name is checked when the settings asset loads, and
 * again when the scene is asked for, since a caller may name another.
 */
#include "engine/device/application_settings.h"

#include "engine/prelude.h"

namespace sv {

SV_ASSET(ApplicationSettings);

const ApplicationSettings& ApplicationSettings::Get() {
  return Content::Get<ApplicationSettings>("Settings/Application");
}

void ApplicationSettings::LoadFirstScene(const std::string& scene) {
  // The settings are fetched only when the caller names no scene.
  const std::string& first = scene.empty() ? Get().firstScene : scene;
  if (!Scenes::Exists(first)) throw std::runtime_error(fmt::format("there is no scene {}", first));
  Scenes::Load(first);
}

void ApplicationSettings::Describe(Fields& fields) { fields("firstScene", firstScene); }

void ApplicationSettings::OnLoaded() {
  if (!Scenes::Exists(firstScene)) throw ContentError(fmt::format("there is no scene {}", firstScene));
}

}  // namespace sv
