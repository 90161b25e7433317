/*
 * Writes the boulder's distance from the level's start into the label on its own node, once a
 * frame.
 */
#include "run/display/distance_text.h"

#include <algorithm>

#include "core/helpers/number_format.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "run/level_controller.h"
#include "ui/localization/sv_localization.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(DistanceText);

void DistanceText::Start() {
  _text = node().GetComponent<Label>();
  if (const LevelController* levels = LevelController::instance()) _startX = levels->startPoint().x;
}

void DistanceText::LateUpdate() {
  const Boulder* boulder = Boulder::Instance();
  if (!_text || !boulder) return;
  // Whole metres, rounded down: from a start at 10, x 15.9 shows 5. Behind the start it shows 0.
  const int metres = std::max(0, FloorToInt(boulder->transform().position().x - _startX));
  _text->SetText(ToCommaString(metres) + SVLocalization::GetTranslation("DISTANCE_UNIT"));
}

}  // namespace sv
