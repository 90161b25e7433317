/*
 * Writes the race challenge into its label once, at Start, with the name taken from the enemy tag
 * of the level above it; without a level or tag the name is left empty.
 */
#include "run/display/race_text.h"

#include "engine/prelude.h"
#include "engine/text/text_block.h"
#include "engine/text/world_label.h"
#include "run/course/level_manager.h"

namespace sv {

SV_COMPONENT(RaceText);

void RaceText::Describe(Fields& fields) { fields("zombieNameDisplay", zombieNameDisplay); }

void RaceText::Start() {
  if (!zombieNameDisplay) return;
  const LevelManager* level = node().GetComponentInParent<LevelManager>();
  const std::string name = level && level->enemyTag ? level->enemyTag->text() : "";
  zombieNameDisplay->SetText(name + " challenges you to a RACE!");
}

}  // namespace sv
