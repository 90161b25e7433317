/*
 * Shifts two saved claim times back by a day, independently of each other, and then quits the game
 * even if neither was moved.
 */
#include "debug/cheats/move_time_button.h"

#include "core/helpers/deferred_calls.h"
#include "core/save/save_controller.h"
#include "economy/rewards/rewards_controller.h"
#include "engine/device/application.h"
#include "engine/prelude.h"

namespace sv {
namespace {

void MoveClaimBack(std::string_view key) {
  const int claimed = SaveController::GetInt(key, -1);
  // A missing key reads as -1, and 0 counts as no claim too, so neither is pushed below zero. A
  // claim saved as 1700000000 becomes 1699913600.
  if (claimed <= 0) return Log::Info("[MoveTimeButton] {} holds no claim to move.", key);
  SaveController::SetInt(key, claimed - MoveTimeButton::DAY_SECONDS, SaveLocation::LocalAndCloud);
}

}  // namespace

SV_COMPONENT(MoveTimeButton);

void MoveTimeButton::OnClick() {
  BaseButton::OnClick();
  MoveClaimBack(RewardsController::DAILY_REWARD_LAST_CLAIM_KEY);
  MoveClaimBack(RewardsController::CHAIN_REWARDS_LAST_CLAIM_KEY);
  Log::Info("[MoveTimeButton] Quitting, so that the next launch reads the claims.");
  CallInFrames(*this, 2, [] { Application::Quit(); });
}

}  // namespace sv
