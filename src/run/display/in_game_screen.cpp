/*
 * Runs the display shown during a level: goal progress, active boosters, the fuel warning, and a
 * cheat that skips ahead. SetActive picks the counter for the level's goal and rebuilds the
 * booster icons, whose entrance FlyInBoosters animates over several frames. Each GoalCounter then
 * refreshes itself, while InGameScreen::Update steps the fuel warning and the cheat.
 * _fuelWarningType remembers how far the warning has gone, and a revive sets it back. The boulder
 * must exist when Start runs for the fuel warning to work, since its motor is looked up there.
 */
#include "run/display/in_game_screen.h"

#include <numbers>

#include "core/controllers/state_controller.h"
#include "core/startup/build_info.h"
#include "economy/boosters/booster_type_extensions.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "map/saga_map_screen.h"
#include "run/course/level_manager.h"
#include "run/display/combo_text.h"
#include "run/level_controller.h"
#include "run/prompts/on_screen_prompt.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"
#include "world/boulder/controls/controls_text.h"
#include "world/objects/weapon_equip_trigger.h"

namespace sv {
namespace {

constexpr float LOW_FUEL = 0.2f;
constexpr float FUEL_FLASH_SECONDS = 0.75f;
constexpr float CHEAT_SECONDS = 10;
constexpr float CHEAT_SKIP_DISTANCE = 10000;
constexpr int CHEAT_TOUCHES = 3;
constexpr float BOOSTER_WAIT = 0.75f;
constexpr float BOOSTER_RADIUS = 2;
constexpr float BOOSTER_POP_SCALE = 3;
constexpr float BOOSTER_STEP_SECONDS = 0.5f;

LevelGoal CurrentGoal() {
  LevelController* levels = LevelController::instance();
  return levels && levels->currentLevelManager ? levels->currentLevelManager->goal : LevelGoal::Sprint;
}

// Commas between thousands, whatever the machine's locale, as every number the game shows.
std::string Grouped(int value) {
  const std::string digits = fmt::format("{}", value);
  const size_t first = value < 0 ? 1 : 0;
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one before
    // the 2 and one before the 5, giving 1,234,567. first skips the minus sign, so -123456 becomes
    // -123,456 and not -,123,456.
    if (i > first && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace

SV_COMPONENT(GoalCounter);
SV_COMPONENT(InGameScreen);

void GoalCounter::Describe(Fields& fields) {
  fields("goal", goal);
  fields("texts", texts);
  fields("fill", fill);
  fields("fillText", fillText);
  fields("prefix", prefix);
  fields("suffix", suffix);
  fields("completedFillColor", completedFillColor);
  fields("completedTextColor", completedTextColor);
}

// Goals with no case here, Sprint among them, give an empty string, so their counter shows just
// its prefix and suffix.
std::string GoalCounter::ProgressString(LevelGoal goal) {
  const LevelController* levels = LevelController::instance();
  if (!levels) return {};
  const GoalCounts counts = levels->goalCounts();
  switch (goal) {
    case LevelGoal::PropertyDamage: return Grouped(counts.destroyedDamage) + "/" + Grouped(counts.damageGoal);
    case LevelGoal::ZombieHunter: return Grouped(counts.killedZombies) + "/" + Grouped(counts.killGoal);
    case LevelGoal::CollectCargo:
      return std::to_string(counts.cargoPickedUp) + "/" + std::to_string(counts.numCargoPickup);
    case LevelGoal::CoinCollector: return std::to_string(counts.coinsCollected) + "/" + std::to_string(counts.coinGoal);
    default: return {};
  }
}

void GoalCounter::Update() {
  if (!StateController::IsGameRunning()) return;
  const LevelController* levels = LevelController::instance();
  if (!levels) return;
  const float progress = Clamp01(LevelGoalExtensions::GetProgress(goal, levels->goalCounts()));
  if (fill) fill->SetFillAmount(progress);
  const std::string shown = prefix + ProgressString(goal) + suffix;
  for (const Ref<Label>& label : texts) {
    if (label) label->SetText(shown);
  }
  // Clamp01 gives exactly 1 for progress at or past the goal, so the equality is reliable. The
  // completed colours then stay, as nothing here puts the former ones back.
  if (progress == 1) {
    if (fill) fill->SetColor(completedFillColor);
    if (fillText) fillText->SetColor(completedTextColor);
  }
}

void InGameScreen::Describe(Fields& fields) {
  UIScreen::Describe(fields);
  fields("group", group);
  fields("comboText", comboText);
  fields("onScreenPrompt", onScreenPrompt);
  fields("controlsText", controlsText);
  fields("bestDistanceIndicator", bestDistanceIndicator);
  fields("pauseButton", pauseButton);
  fields("goalContainer", goalContainer);
  fields("objectiveText", objectiveText);
  fields("goalCounters", goalCounters);
  fields("boosterContainer", boosterContainer);
  fields("boosterTemplate", boosterTemplate);
  fields("normalBoosterColor", normalBoosterColor);
  fields("upgradeBoosterColor", upgradeBoosterColor);
  fields("normalBoosterSprite", normalBoosterSprite);
  fields("upgradeBoosterSprite", upgradeBoosterSprite);
  fields("fuelWarningContainer", fuelWarningContainer);
  fields("fuelGroup", fuelGroup);
  fields("fuelText", fuelText);
  fields("fuelWarningColor", fuelWarningColor);
  fields("fuelEmptyColor", fuelEmptyColor);
  fields("demoContainers", demoContainers);
  fields("cheatsButton", cheatsButton);
  fields("progressText", progressText);
  fields("progressLocVariable", progressLocVariable);
}

void InGameScreen::Start() {
  if (const Canvas* canvas = node().GetComponentInParent<Canvas>()) _camera = canvas->camera();
  if (Boulder* boulder = Boulder::Instance()) _motor = &boulder->motor();
  _fuelWarningType = FuelWarningType::None;
  if (LevelController* levels = LevelController::instance()) {
    levels->playerReviveEvent.Subscribe(this, &InGameScreen::OnRevive);
  }
}

void InGameScreen::OnDestroy() {
  // The level controller may outlive this screen, so the handler must go before the screen does.
  if (LevelController* levels = LevelController::instance()) levels->playerReviveEvent.Unsubscribe(this);
}

void InGameScreen::SetActive(bool animate) {
  UIScreen::SetActive(animate);
  const LevelGoal goal = CurrentGoal();
  bool anyCounter = false;
  for (const Ref<GoalCounter>& counter : goalCounters) {
    if (!counter) continue;
    counter->node().SetActive(counter->goal == goal);
    anyCounter = anyCounter || counter->goal == goal;
  }
  if (!anyCounter && goalContainer) goalContainer->SetActive(false);
  SetUpBoosters();
  if (pauseButton) pauseButton->SetActive(!StateController::IsTutorialActive());
  for (const Ref<Node>& demo : demoContainers) {
    if (demo) demo->SetActive(StateController::isDemoMode());
  }
  if (cheatsButton) cheatsButton->SetActive(BuildInfo::info().CheatsEnabled && SagaMapScreen::isCheatsOpen());
}

// Starts from nothing on each call: the former copies are destroyed first, so activating the
// screen again does not double the icons. _boosterDisplays finds an icon by type for
// DisableBoosterUI, while _boosterDisplayTransforms keeps the icons in order for FlyInBoosters.
void InGameScreen::SetUpBoosters() {
  _boosterDisplays.clear();
  _boosterDisplayTransforms.clear();
  for (const Ref<Node>& copy : _boosterCopies) {
    if (copy) Destroy(*copy);
  }
  _boosterCopies.clear();
  LevelController* levels = LevelController::instance();
  if (!boosterContainer || !boosterTemplate) return;
  if (!levels || !levels->HasActiveBoosters()) return boosterContainer->SetActive(false);

  const auto ui = UIController::instance();
  for (BoosterType type : levels->activeBoosters()) {
    Node& icon = Instantiate(*boosterTemplate, {.parent = boosterTemplate->parent()});
    // The template is inactive once this method has run through, so a copy has to be switched on
    // by itself.
    icon.SetActive(true);
    const bool upgrade = BoosterTypeExtensions::IsUpgrade(type);
    if (Node* background = icon.Find("BG")) {
      if (Image* image = background->GetComponent<Image>()) {
        image->SetColor(upgrade ? upgradeBoosterColor : normalBoosterColor);
        image->SetSprite(upgrade ? upgradeBoosterSprite : normalBoosterSprite);
      }
    }
    // Sprites start at the base type with value 1: value 1 takes sprite 0, value 3 takes sprite 2.
    // Value 0 gives -1 and, like a type past the end of the list, leaves the template's picture in
    // place.
    const int index = static_cast<int>(BoosterTypeExtensions::GetBase(type)) - 1;
    if (Node* picture = icon.Find("Image");
        picture && ui && index >= 0 && index < static_cast<int>(ui->boosterSprites.size())) {
      if (Image* image = picture->GetComponent<Image>()) image->SetSprite(ui->boosterSprites[index]);
    }
    _boosterDisplays[type] = &icon;
    _boosterCopies.push_back(&icon);
    _boosterDisplayTransforms.push_back(RectTransform::Of(icon));
  }
  boosterTemplate->SetActive(false);
  boosterContainer->SetActive(true);
  StartRoutine(FlyInBoosters());
}

Routine InGameScreen::FlyInBoosters() {
  // The wait gives the layout group a frame to place the new icons; the positions read after it
  // are where the icons end their flight.
  co_await NextFrame();
  std::vector<Vec2> targets;
  targets.reserve(_boosterDisplayTransforms.size());
  for (const Ref<RectTransform>& icon : _boosterDisplayTransforms) {
    targets.push_back(icon ? icon->transform().position() : Vec2(0));
  }
  // An enabled layout could pull the icons back to their slots while the tweens move them.
  if (LayoutGroup* layout = boosterContainer->GetComponent<LayoutGroup>()) layout->SetEnabled(false);
  boosterContainer->SetActive(false);
  co_await Seconds(BOOSTER_WAIT);

  const int count = static_cast<int>(_boosterDisplayTransforms.size());
  const Vec2 centre = _camera ? _camera->transform().position() : Vec2(0);
  for (int j = 0; j < count; ++j) {
    if (!_boosterDisplayTransforms[j]) continue;
    // The first icon sits at the top and the rest follow anticlockwise at equal steps: four icons
    // stand at 90, 180, 270 and 360 degrees.
    const float angle = 2 * std::numbers::pi_v<float> * j / count + std::numbers::pi_v<float> / 2;
    Node& icon = _boosterDisplayTransforms[j]->node();
    icon.transform().SetPosition(centre + BOOSTER_RADIUS * Vec2(std::cos(angle), std::sin(angle)));
    icon.transform().SetLocalScale(0);
  }
  boosterContainer->SetActive(true);
  for (const Ref<RectTransform>& icon : _boosterDisplayTransforms) {
    if (icon) Tweens::Scale(icon->node(), BOOSTER_POP_SCALE, BOOSTER_STEP_SECONDS).SetEase(Ease::InOutQuad);
    // The waits of this loop add up to BOOSTER_STEP_SECONDS whatever the count, so an icon starts
    // its flight below about when its own pop ends, and its two scale tweens follow each other.
    // With four icons the pops start at 0, 0.125, 0.25 and 0.375 s and the flights at 0.5, 0.625,
    // 0.75 and 0.875 s.
    co_await Seconds(BOOSTER_STEP_SECONDS / count);
  }
  for (int i = 0; i < count; ++i) {
    if (const Ref<RectTransform>& icon = _boosterDisplayTransforms[i]) {
      Tweens::Move(icon->node(), targets[i], BOOSTER_STEP_SECONDS).SetEase(Ease::InOutQuad);
      Tweens::Scale(icon->node(), 1, BOOSTER_STEP_SECONDS).SetEase(Ease::InOutQuad);
    }
    co_await Seconds(BOOSTER_STEP_SECONDS / count);
  }
}

void InGameScreen::DisableBoosterUI(BoosterType type) {
  if (const auto found = _boosterDisplays.find(type); found != _boosterDisplays.end() && found->second) {
    found->second->SetActive(false);
  }
  if (!boosterContainer) return;
  // activeSelf reads the icon's own switch, so icons still count as left while FlyInBoosters keeps
  // the container hidden.
  const bool anyLeft = std::any_of(_boosterDisplays.begin(), _boosterDisplays.end(),
                                   [](const auto& entry) { return entry.second && entry.second->activeSelf(); });
  if (!anyLeft) boosterContainer->SetActive(false);
}

void InGameScreen::HideHUD() {
  if (!group) return;
  // A fade still under way in the other direction is stopped first, or both would drive the alpha.
  // The new one runs on unscaled time, so slow motion does not stretch its quarter of a second.
  Tweens::Kill(*group);
  UiTweens::Fade(*group, 0, FADE_DURATION).Unscaled();
}

void InGameScreen::ShowHUD() {
  if (!group) return;
  Tweens::Kill(*group);
  UiTweens::Fade(*group, 1, FADE_DURATION).Unscaled();
}

Vec2 InGameScreen::GetGoalCounterViewport() const {
  // A missing objectiveText also gives (1, 1), a corner of the viewport.
  if (!_camera || !objectiveText) return Vec2(1);
  return _camera->WorldToViewport(objectiveText->worldCenter());
}

void InGameScreen::Update() {
  UpdateFuelWarning();
  UpdateCheat();
}

// Moves the warning at most one step per call, from None to Low to Empty, so each step's text,
// colour and flash are set once. A drop from 0.3 to 0 within one frame still passes through Low
// and turns Empty on the next frame, because the second branch needs Low to be set already.
// Regained fuel does not step it back; OnRevive does.
void InGameScreen::UpdateFuelWarning() {
  if (!_motor || _motor->numRefuelsLeft != 0) return;
  if (_fuelWarningType == FuelWarningType::None && _motor->currentFuel <= LOW_FUEL) {
    if (fuelWarningContainer) fuelWarningContainer->SetActive(true);
    if (fuelText) {
      fuelText->SetText(SVLocalization::GetTranslation("GAME_FUEL_LOW"));
      fuelText->SetColor(fuelWarningColor);
    }
    _fuelWarningType = FuelWarningType::Low;
    FlashFuelWarning();
  } else if (_fuelWarningType == FuelWarningType::Low && _motor->currentFuel <= 0) {
    if (fuelText) {
      fuelText->SetText(SVLocalization::GetTranslation("GAME_FUEL_EMPTY"));
      fuelText->SetColor(fuelEmptyColor);
    }
    _fuelWarningType = FuelWarningType::Empty;
    FlashFuelWarning();
    // The engine sputters out as the warning turns to empty.
    SoundManager::PlaySound("nofuel", false);
  }
}

void InGameScreen::FlashFuelWarning() {
  if (!fuelGroup) return;
  Tweens::Kill(*fuelGroup);
  // Starting from 0 makes the loop swing between invisible and full: one way takes 0.75 s, so a
  // whole flash takes 1.5 s. It has no end of its own and runs until it is killed by the next step
  // or by OnRevive.
  fuelGroup->SetAlpha(0);
  UiTweens::Fade(*fuelGroup, 1, FUEL_FLASH_SECONDS).SetLoops(Tweener::FOREVER, Loop::Yoyo);
}

void InGameScreen::OnRevive() {
  if (fuelGroup) Tweens::Kill(*fuelGroup);
  if (fuelWarningContainer) fuelWarningContainer->SetActive(false);
  // Back at None, the warning can run through both steps again after the revive.
  _fuelWarningType = FuelWarningType::None;
}

void InGameScreen::UpdateCheat() {
  if (!BuildInfo::info().CheatsEnabled) return;
  const bool keyDown = Input::WasKeyPressed(Key::C);
  // It takes at least four touches. Their time adds up and is cleared by a skip, not by lifting
  // the fingers, so the ten seconds may come from several holds.
  if (static_cast<int>(Input::touches().size()) > CHEAT_TOUCHES || keyDown) _cheatTimer += Time::deltaTime();
  // The key skips at once; touches alone have to reach the ten seconds.
  if (_cheatTimer < CHEAT_SECONDS && !keyDown) return;
  SkipWeaponPickups();
  if (Boulder* boulder = Boulder::Instance()) {
    boulder->transform().SetPosition(boulder->transform().position() + Vec2(CHEAT_SKIP_DISTANCE, 0));
  }
  _cheatTimer = 0;
}

// A skip past the level's weapons would leave the player without them.
void InGameScreen::SkipWeaponPickups() {
  const LevelController* levels = LevelController::instance();
  if (!levels || !levels->currentLevelManager) return;
  // Inactive pickups are included, so that none is passed over for being switched off at the
  // moment.
  for (WeaponEquipTrigger* pickup :
       levels->currentLevelManager->node().GetComponentsInChildren<WeaponEquipTrigger>(Include::Inactive)) {
    if (!pickup->isTriggered()) pickup->TryEquipWeapon();
  }
}

}  // namespace sv
