/*
 * Shows on the hub how far the player has come, through a header, a level label and a decoration.
 * The header is told its numbers through SetArea and remembers them, so that a language change can
 * replay the same call. The other two ask LevelController themselves: the label again on each
 * Update unless it is frozen, the decoration once in Start.
 */
#include "map/hub_widgets.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "run/level_controller.h"
#include "ui/localization/localization.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(AreaProgress);
SV_COMPONENT(GameLevelDisplay);
SV_COMPONENT(LevelHubIndependentAnimation);

const std::array<std::string_view, 11> AreaProgress::AREA_NAMES_ANALYTICS = {
    "Chilly Start",   "Rocky Slide",  "Spooky Slide",  "Pink Fields",    "Obsidian Canyon", "Cold Fields",
    "Snowy Mountain", "Boulder Hill", "Frantic Caves", "Peaceful Place", "Infinite Caverns"};

void AreaProgress::Describe(Fields& fields) {
  fields("titleText", _titleText);
  fields("progressUnderText", _progressUnderText);
  fields("progressOverText", _progressOverText);
  fields("progressBar", _progressBar);
}

std::string AreaProgress::GetLocalizedAreaName(int areaIndex) {
  const int number = areaIndex + 1;
  // The key is padded to two digits, so index 0 asks for AREA_NAME_01 and index 9 for
  // AREA_NAME_10.
  return SVLocalization::GetTranslation(std::string(AREA_NAME_LOC_PREFIX) + (number < 10 ? "0" : "") +
                                        std::to_string(number));
}

std::string AreaProgress::AreaNameToAnalyticsID(std::string_view areaName) {
  std::string id;
  // std::tolower is undefined for negative values, hence the cast to unsigned char. "Chilly Start"
  // comes out as "chilly_start".
  for (char c : areaName) id += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

std::string AreaProgress::AnalyticsIdOfLevel(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(AREA_NAMES_ANALYTICS.size())) return "";
  return AreaNameToAnalyticsID(AREA_NAMES_ANALYTICS[levelIndex]);
}

std::string AreaProgress::ProgressText(int completed, int total) {
  if (completed == total) return "COMPLETE";
  // 1 of 8 is 12.5 and shows as 12%, while 3 of 8 is 37.5 and shows as 38%.
  const double share = total > 0 ? completed * 100.0 / total : 0;
  return std::to_string(static_cast<int>(std::nearbyint(share))) + "%";
}

void AreaProgress::OnCreate() {
  Localization::onLanguageChanged().Subscribe(this, [this] {
    // Until the first SetArea the index is -1 and there is nothing to redraw.
    if (_areaIndex >= 0) SetArea(_areaIndex, _completed, _total);
  });
}

void AreaProgress::SetArea(int areaIndex, int completed, int total) {
  _areaIndex = areaIndex;
  _completed = completed;
  _total = total;
  if (_titleText) _titleText->SetText(std::to_string(areaIndex + 1) + ". " + GetLocalizedAreaName(areaIndex));
  if (_progressBar) _progressBar->SetFillAmount(total > 0 ? static_cast<float>(completed) / total : 0);
  const std::string text = ProgressText(completed, total);
  if (_progressUnderText) _progressUnderText->SetText(text);
  if (_progressOverText) _progressOverText->SetText(text);
}

void GameLevelDisplay::Describe(Fields& fields) {
  fields("showShuffleLevel", showShuffleLevel);
  fields("freeze", freeze);
}

void GameLevelDisplay::Start() {
  _text = node().GetComponent<Label>();
  _isInitialized = true;
  UpdateText();
}

void GameLevelDisplay::OnEnable() {
  // OnEnable can come before Start has looked up the label, so it waits for the flag.
  if (_isInitialized) UpdateText();
}

void GameLevelDisplay::Update() {
  if (!freeze) UpdateText();
}

void GameLevelDisplay::UpdateText() {
  if (!_text) return;
  const LevelController* levels = LevelController::instance();
  _text->SetText(showShuffleLevel ? "?" : levels ? levels->currentLevelString() : "");
}

void LevelHubIndependentAnimation::Describe(Fields& fields) {
  fields("showAnimationAt", showAnimationAt);
  fields("showNothingAt", showNothingAt);
  fields("showExitAnimationAt", showExitAnimationAt);
  fields("anim", anim);
}

void LevelHubIndependentAnimation::Start() {
  if (!anim) return;
  LevelController* levels = LevelController::instance();
  const int n = levels ? levels->lastCompletedLevelNumber() : 0;
  // The upper bound is exclusive: with the defaults 1 and 1000, the node shows for 1 to 999
  // completed levels.
  anim->SetActive(n >= showAnimationAt && n < showNothingAt);
  // Only a decoration left visible by the line above plays its exit.
  if (n >= showExitAnimationAt && anim->activeInHierarchy()) {
    if (Animator* animator = anim->GetComponent<Animator>()) animator->Trigger("exitAnimation");
  }
}

}  // namespace sv
