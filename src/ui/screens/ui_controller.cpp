/*
 * Switches between the main screens by counting the animations a switch starts, and ends the
 * switch when the count is back at 0. `SetActiveScreen` tells the old screen to hide and the new
 * one to show; their completion events, or the safety timer, lead to `OnScreenAnimationComplete`,
 * which lifts the input block and tells the listeners. The ids of shown UI also go into a short
 * history.
 */
#include "ui/screens/ui_controller.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "services/analytics/analytics_controller.h"

namespace sv {

SV_COMPONENT(UIController);

namespace {

constexpr float SAFETY_SECONDS = 10;
// The newest id and the two before it, as far back as `GetPreviousUI2Step` looks.
constexpr size_t HISTORY_LENGTH = 3;
constexpr int SPECIAL_TIER = 1000;

/// Null for what is no screen.
const char* TrackingId(ScreenType screen) {
  switch (screen) {
    case ScreenType::MainGarage: return "garage_main";
    case ScreenType::InGame: return "ingame_main";
    case ScreenType::Result: return "result_main";
    case ScreenType::SagaMap: return "hub_main";
    case ScreenType::EventGarage: return "garage_event";
    default: return nullptr;
  }
}

}  // namespace

Ref<UIController> UIController::instance() {
  auto& cached = Global<Ref<UIController>>();
  // An empty result is not final: the next call searches again.
  if (!cached) cached = Scenes::Find<UIController>();
  return cached;
}

void UIController::Describe(Fields& fields) {
  fields("screenSagaMap", _screenSagaMap);
  fields("screenMainGarage", _screenMainGarage);
  fields("screenEventGarage", _screenEventGarage);
  fields("screenInGame", _screenInGame);
  fields("screenResult", _screenResult);
  fields("continuePopup", _continuePopup);
  fields("confettiFx", confettiFx);
  fields("controls", _controls);
  fields("inputBlocker", _inputBlocker);
  fields("loadingIcon", _loadingIcon);
  fields("inputBlockerText", _inputBlockerText);
  fields("blockingColor", _blockingColor);
  fields("tierColors", _tierColors);
  fields("rarityColors", _rarityColors);
  fields("boosterSprites", boosterSprites);
}

void UIController::Validate() {
  // `BlockInput` and `UnblockInput` use these two without a check, while the text is optional
  // there.
  if (!_inputBlocker || !_loadingIcon) throw std::runtime_error("needs an inputBlocker and a loadingIcon");
}

Canvas& UIController::canvas() const { return node().RequireComponent<Canvas>(); }

std::vector<UIScreen*> UIController::screens() const {
  std::vector<UIScreen*> present;
  for (const auto& screen : {_screenSagaMap, _screenMainGarage, _screenEventGarage, _screenInGame, _screenResult}) {
    if (screen) present.push_back(screen.get());
  }
  return present;
}

Ref<UIScreen> UIController::FindScreen(Screen screen) const {
  for (UIScreen* candidate : screens()) {
    if (candidate->type == screen) return candidate;
  }
  return nullptr;
}

// From the garage to the game, the count goes from 1 to 3 as one screen is told to hide and the
// other to show, to 2 when the set-up ends, and to 0 after both reports. Asking for the screen
// already shown animates nothing but is still tracked.
void UIController::SetActiveScreen(Screen screen) {
  if (isAnimating()) return;
  previousActiveScreen = currentActiveScreen;
  nextActiveScren = screen;

  // The switch counts as one animation while it is set up, so that a screen that reports at once cannot end it early.
  _numActiveAnimations = 1;
  UIScreen* target = nullptr;
  bool hasChanged = false;
  for (UIScreen* entry : screens()) {
    const bool isShown = entry->node().activeSelf();
    // On the first switch the target is told to show even if its node is already active, so that
    // its show steps run. After that, only a hidden target and the other shown screens take part.
    if (entry->type == screen ? isShown && _hasSetFirstActive : !isShown) continue;
    hasChanged = true;
    // Counted and subscribed before the call below, as the screen may report during it.
    ++_numActiveAnimations;
    entry->EventAnimationComplete.Subscribe(this, &UIController::OnScreenAnimationComplete);
    if (entry->type == screen) target = entry;
    Faults::Guard(entry, [&] {
      entry == target ? entry->SetActive(_hasSetFirstActive) : entry->SetInactive(_hasSetFirstActive);
    });
  }
  // Has to come before the set-up's own count is released at the end, or the unblocking could run
  // ahead of the blocking.
  if (target && target->blockInputOnTransition) {
    BlockInput(false, "");
    _safetyCheck = StartRoutine(SafetyCheck());
  }
  if (!hasChanged) _numActiveAnimations = 0;

  _hasSetFirstActive = true;
  currentActiveScreen = screen;
  TrackActiveScreen();
  // Releases the set-up's own count. By now `currentActiveScreen` is set, so listeners see the new
  // screen even if the animations are already over.
  if (hasChanged) OnScreenAnimationComplete();
}

void UIController::OnScreenAnimationComplete() {
  if (--_numActiveAnimations != 0) return;
  UnblockInput();
  for (UIScreen* screen : screens()) screen->EventAnimationComplete.Unsubscribe(this);
  std::exchange(_safetyCheck, {}).Stop();
  // Raised last: the count is 0 and the old timer and subscriptions are gone, so a listener may
  // start the next switch from here.
  EventAnimationComplete.Raise();
}

Routine UIController::SafetyCheck() {
  co_await Seconds(SAFETY_SECONDS);
  Log::Error("[UIController] An animation didn't end properly. Force ended by SafetyCheck()");
  // However many reports are outstanding, the next call brings the count to 0. It also
  // unsubscribes, so late reports no longer count.
  _numActiveAnimations = 1;
  OnScreenAnimationComplete();
}

void UIController::BlockInput(bool showLoading, std::string_view showText) {
  _inputBlocker->node().SetActive(true);
  _inputBlocker->SetColor(showLoading ? _blockingColor : Color::Clear());
  _loadingIcon->SetActive(showLoading);
  if (!_inputBlockerText) return;
  if (!showLoading) {
    _inputBlockerText->node().SetActive(false);
  } else if (!showText.empty()) {
    _inputBlockerText->SetText(showText);
    _inputBlockerText->node().SetActive(true);
  }
}

void UIController::UnblockInput() {
  _inputBlocker->node().SetActive(false);
  _loadingIcon->SetActive(false);
}

void UIController::TrackActiveScreen() {
  if (currentActiveScreen == Screen::None) return;
  const char* id = TrackingId(currentActiveScreen);
  if (!id) return Log::Warning("Could not track current active screen.");
  // The history grows even when there is no analytics controller.
  TrackShownUI(id);
  if (AnalyticsController::instance()) AnalyticsController::tracker().ScreenScreenShown(id);
}

void UIController::TrackShownUI(std::string uiID) {
  _uiHistory.push_back(std::move(uiID));
  if (_uiHistory.size() > HISTORY_LENGTH) _uiHistory.pop_front();
}

std::string UIController::HistoryEntry(size_t stepsBack) const {
  // After A, B, C and D the history holds B, C and D: one step back is C, two steps back is B.
  return _uiHistory.size() > stepsBack ? _uiHistory[_uiHistory.size() - 1 - stepsBack] : "";
}

Color UIController::GetTierColor(int tier) const {
  const int last = static_cast<int>(_tierColors.size()) - 1;
  // With five colours, tier 7 gets index 3 and tier 1000 gets index 4.
  return _tierColors.at(tier == SPECIAL_TIER ? last : Clamp(tier, 0, last - 1));
}

Color UIController::GetRarityColor(int index) const {
  return _rarityColors.at(Clamp(index, 0, static_cast<int>(_rarityColors.size()) - 1));
}

}  // namespace sv
