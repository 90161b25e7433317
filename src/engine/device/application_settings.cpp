#include "engine/device/application_settings.h"

#include "engine/prelude.h"

namespace sv {

SV_ASSET(ApplicationSettings);

const ApplicationSettings& ApplicationSettings::Get() {
  return Content::Get<ApplicationSettings>("Settings/Application");
}

void ApplicationSettings::Describe(Fields& fields) { fields("firstScene", firstScene); }

void ApplicationSettings::OnLoaded() {
  if (!Scenes::Exists(firstScene)) throw ContentError(fmt::format("there is no scene {}", firstScene));
}

}  // namespace sv
