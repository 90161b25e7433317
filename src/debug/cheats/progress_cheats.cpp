/*
 * Reloads the gameplay scene for the cheats and logs which control asked.
 */
#include "debug/cheats/progress_cheats.h"

#include "engine/prelude.h"

namespace sv {

void ReloadGameplayScene(std::string_view control) {
  Log::Info("[{}] Reloading the gameplay scene.", control);
  Scenes::Load("Scarvale");
}

}  // namespace sv
