/*
 * Marks a place in the world by moving only its height, and hands its node to the in-game screen's
 * indicator to follow. The height is copied from the boulder while it is far off, then left alone,
 * and the line goes off once passed.
 */
#include "run/display/best_score_line.h"

#include "core/tunables/variables.h"
#include "engine/prelude.h"
#include "run/display/in_game_screen.h"
#include "ui/screens/ui_controller.h"
#include "ui/widgets/match_world_to_canvas.h"
#include "world/boulder/boulder.h"

namespace sv {

SV_COMPONENT(BestScoreLine);

void BestScoreLine::Describe(Fields& fields) {
  fields("stopCopyDistance", stopCopyDistance);
  fields("disableDistance", disableDistance);
}

void BestScoreLine::Start() {
  const auto ui = UIController::instance();
  if (!ui) return Log::Warning("UIController has not been initialized.");
  if (const auto screen = ui->screenInGame(); screen && screen->bestDistanceIndicator) {
    screen->bestDistanceIndicator->worldObject = &node();
    screen->bestDistanceIndicator->node().SetActive(true);
  }
  if (const Boulder* boulder = Boulder::Instance()) {
    transform().SetPosition({transform().position().x, boulder->transform().position().y});
  }
}

void BestScoreLine::Update() {
  const Boulder* boulder = Boulder::Instance();
  if (!boulder) return;
  const Vec2 line = transform().position();
  const Vec2 player = boulder->transform().position();
  // With the line at x 500 and a distance of 30, the height follows until the boulder reaches 470
  // and then stays at its last value.
  if (line.x > player.x + stopCopyDistance) transform().SetPosition({line.x, player.y});
  // Without a variable the margin is 0, so the line goes as soon as the boulder is past it.
  if (player.x > line.x + (disableDistance ? disableDistance->Value() : 0)) node().SetActive(false);
}

}  // namespace sv
