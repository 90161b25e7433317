/*
 * Runs a roulette that awards one stored booster. Show resets the popup and starts the Roulette
 * routine, which moves the highlight round while _stopIndex is negative. A paid or free spin calls
 * GiveRandomBooster, which picks the slot, adds the booster and sets _stopIndex; the routine
 * notices, runs on to that slot, reveals its description and closes the popup. So _stopIndex is
 * both the result and the lock against a second spin. Waits and tweens use unscaled time, so they
 * run on while the game's clock is stopped.
 */
#include "economy/boosters/booster_popup.h"

#include <cmath>

#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/boosters/booster_type_extensions.h"
#include "economy/coins_controller.h"
#include "engine/animation/tween.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "run/level_controller.h"
#include "services/analytics/analytics_controller.h"

namespace sv {

SV_COMPONENT(BoosterPopup);

namespace {

constexpr float DROP_SECONDS = 0.5f;
constexpr float REVEAL_SECONDS = 0.25f;
constexpr float READ_SECONDS = 1.5f;

void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void ShowPrice(Node* button, int price) {
  if (Label* label = button ? button->GetComponentInChildren<Label>() : nullptr)
    label->SetText(fmt::format("{}", price));
}

// A missing key reads as 0, so a new player counts as not having spun yet.
bool HasUsedFirstBooster() { return SaveController::GetInt(BoosterPopup::HAS_USED_FIRST_BOOSTER_KEY, 0) != 0; }

}  // namespace

void BoosterPopup::BoosterDisplay::Describe(Fields& fields) {
  fields("container", container);
  fields("selection", selection);
  fields("group", group);
  fields("title", title);
}

void BoosterPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("inputBlocker", inputBlocker);
  fields("displays", displays);
  fields("gemCost", _gemCost);
  fields("coinCost", _coinCost);
  fields("container", container);
  fields("randomizationContainer", randomizationContainer);
  fields("continueFill", continueFill);
  fields("countdownDuration", countdownDuration);
  fields("coinButton", coinButton);
  fields("gemButton", gemButton);
  fields("freeSpinButton", freeSpinButton);
  fields("continueButton", continueButton);
  fields("descriptionContainer", descriptionContainer);
  fields("descriptionTarget", descriptionTarget);
  fields("descriptionText", descriptionText);
  fields.Action("SpendGems", [this] { SpendGems(); });
  fields.Action("SpendCoins", [this] { SpendCoins(); });
  fields.Action("FreeSpin", [this] { FreeSpin(); });
  fields.Action("Hide", [this] { Hide(); });
}

void BoosterPopup::Validate() {
  if (std::ssize(displays) != NUM_CHOICES) {
    throw std::runtime_error(fmt::format("a roulette needs {} displays, not {}", NUM_CHOICES, displays.size()));
  }
}

int BoosterPopup::gemCost() const { return _gemCost ? _gemCost->Value() : 0; }
int BoosterPopup::coinCost() const { return _coinCost ? _coinCost->Value() : 0; }

// Counts the highlights from slot `current` until the last one falls on `stop`. `laps` is in
// steps, and is rounded down to whole rounds of three, so the 3 must equal NUM_CHOICES. With laps
// 7, stop 2 and current 1 it gives 6 + 2 - 1 + 4 = 11 steps; the last highlights 1 + 10 = 11, and
// 11 % 3 is slot 2. The 4 keeps the result at 2 or more, even for stop 0 from current 2.
int BoosterPopup::NumStopSteps(int laps, int stop, int current) { return 3 * (laps / 3) + stop - current + 4; }

void BoosterPopup::Show(std::function<void()> onClose) {
  if (inputBlocker) inputBlocker->node().SetActive(false);
  _onClose = std::move(onClose);
  // The first roulette offers the free spin alone; later ones offer coins, gems and the continue
  // button.
  const bool isFirst = !HasUsedFirstBooster();
  SetActive(freeSpinButton, isFirst);
  SetActive(gemButton, !isFirst);
  if (coinButton) coinButton->node().SetActive(!isFirst);
  if (continueButton) continueButton->node().SetActive(!isFirst);
  ShowPrice(coinButton ? &coinButton->node() : nullptr, coinCost());
  ShowPrice(gemButton.get(), gemCost());

  // A popup that is shown again starts from its authored strip.
  for (const BoosterDisplay& slot : displays) {
    // The tweens are killed before the reset, or one left from the last reveal would go on moving
    // the slot.
    if (slot.container) Tweens::Kill(*slot.container);
    if (slot.container) slot.container->transform().SetAnchoredPosition({0, 0});
    if (slot.group) slot.group->SetAlpha(1);
    if (slot.title) slot.title->SetAlpha(1);
  }
  SetActive(descriptionContainer, false);
  if (randomizationContainer) {
    Tweens::Kill(*randomizationContainer);
    randomizationContainer->transform().SetAnchoredPosition({0, 0});
  }

  // Has to be negative before the routine starts, as Roulette idles only while it is. Stopping the
  // old routine keeps two of them from driving the same highlight.
  _stopIndex = -1;
  StopAllRoutines();
  node().SetActive(true);
  StartRoutine(Roulette());
  OpenPopup("booster_popup");
}

void BoosterPopup::SpendGems() {
  // A slot already picked, or a popup not open, must not take a payment; taps during the run-out
  // and the reveal end here.
  if (_stopIndex >= 0 || !isOpen()) return;
  CoinsController* wallet = CoinsController::instance();
  if (!wallet) return Log::Error("[BoosterPopup] No wallet.");
  // A balance equal to the price is enough: 5 gems pay for a price of 5 and leave 0. Falling short
  // is only tracked, and the roulette spins on.
  if (wallet->gems().Get() < gemCost()) return AnalyticsController::tracker().TrackCurrencyHardLack("boosters");
  wallet->gems().Subtract(gemCost(), "boosters");
  GiveRandomBooster();
}

void BoosterPopup::SpendCoins() {
  if (_stopIndex >= 0 || !isOpen()) return;
  CoinsController* wallet = CoinsController::instance();
  if (!wallet) return Log::Error("[BoosterPopup] No wallet.");
  if (wallet->coins().Get() < coinCost()) return AnalyticsController::tracker().TrackCurrencySoftLack("boosters");
  wallet->coins().Subtract(coinCost(), "boosters");
  GiveRandomBooster();
}

void BoosterPopup::FreeSpin() {
  // Only the first roulette offers it; a second tap finds the slot picked already.
  if (_stopIndex >= 0 || !isOpen()) return;
  GiveRandomBooster();
}

void BoosterPopup::Hide() { ClosePopup(); }

void BoosterPopup::Highlight(int index) {
  for (int i = 0; i < std::ssize(displays); ++i) SetActive(displays[i].selection, i == index);
}

void BoosterPopup::GiveRandomBooster() {
  if (coinButton) coinButton->node().SetActive(false);
  SetActive(freeSpinButton, false);
  SetActive(gemButton, false);
  if (continueButton) continueButton->node().SetActive(false);

  if (randomizationContainer) {
    Tweens::Kill(*randomizationContainer);
    // Slides the strip down by a quarter of the container's height: 800 high gives y = -200.
    const float drop = container ? container->height() : 0;
    UiTweens::AnchoredMove(*randomizationContainer, {0, -0.25f * drop}, DROP_SECONDS).Unscaled();
  }
  // Has to be read before the key is set at the end of this method, or the first spin would no
  // longer be recognised.
  const bool isFirst = !HasUsedFirstBooster();
  // The first spin is not random: it gives slot 0, the DamageDoubler. Setting this also releases
  // the idle loop in Roulette.
  _stopIndex = isFirst ? 0 : Random::Range(0, NUM_CHOICES);
  if (LevelController* levels = LevelController::instance()) {
    // None holds 0 in the enum, so slot 0 is value 1, DamageDoubler, and slot 2 is value 3,
    // CoinDoubler. The displays must be laid out in that order.
    levels->boosters().AddBooster(static_cast<BoosterType>(_stopIndex + 1));
  } else {
    Log::Error("[BoosterPopup] No level controller: the booster is lost.");
  }
  Log::Info("[AdBoosterPopup] Randomized Booster: {}", _stopIndex);
  // Stored with the booster, so that leaving during the reveal cannot earn a second free spin.
  SaveController::SetInt(HAS_USED_FIRST_BOOSTER_KEY, 1, SaveLocation::LocalAndCloud);
}

// Has three phases: idling until a slot is picked, running on to that slot, and revealing it. The
// booster is already added when the second begins, so the rest is presentation.
Routine BoosterPopup::Roulette() {
  int i = 0;
  while (_stopIndex < 0) {
    Highlight(i);
    co_await RealSeconds(STEP_SECONDS);
    i = (i + 1) % NUM_CHOICES;
  }
  if (inputBlocker) inputBlocker->node().SetActive(true);
  // Draws a run-out of 0.5 to 1.2 seconds and turns it into steps, rounding up. If a step took 0.1
  // seconds, 0.75 would give 8.
  const int laps = static_cast<int>(std::ceil(Random::Range(0.5f, 1.2f) / STEP_SECONDS));
  // The idle loop moved i on after its last highlight, so i is the next slot to light, which is
  // what NumStopSteps counts from.
  const int steps = NumStopSteps(laps, _stopIndex, i);
  for (int step = 0; step < steps; ++step) {
    Highlight(i % NUM_CHOICES);
    co_await RealSeconds(STEP_SECONDS);
    // Left to grow past the last slot; the modulo above wraps it.
    ++i;
  }
  co_await RealSeconds(0.25f);

  for (int j = 0; j < std::ssize(displays); ++j) {
    const BoosterDisplay& slot = displays[j];
    // The winner moves to the description's place and loses its title, while the other slots fade
    // out whole.
    if (j == _stopIndex) {
      if (slot.container && descriptionTarget) {
        Tweens::Move(*slot.container, descriptionTarget->transform().position(), REVEAL_SECONDS).Unscaled();
      }
      if (slot.title) UiTweens::Fade(*slot.title, 0, REVEAL_SECONDS).Unscaled();
    } else if (slot.group) {
      UiTweens::Fade(*slot.group, 0, REVEAL_SECONDS).Unscaled();
    }
  }
  SetActive(descriptionContainer, true);
  if (descriptionText) {
    descriptionText->SetText(BoosterTypeExtensions::GetTitleDescription(static_cast<BoosterType>(_stopIndex + 1)));
    descriptionText->SetAlpha(0);
    UiTweens::Fade(*descriptionText, 1, REVEAL_SECONDS).Unscaled();
  }
  // The fades and the move finish first, then the text stays for reading: 0.25 + 1.5 = 1.75
  // seconds until the popup closes.
  co_await RealSeconds(REVEAL_SECONDS);
  co_await RealSeconds(READ_SECONDS);
  ClosePopup();
}

void BoosterPopup::Update() {
  if (!continueButton) return;
  if (_countdownLeft > 0) {
    _countdownLeft -= Time::unscaledDeltaTime();
    // At least 1, so that a duration of 0 cannot divide by zero. With 4 seconds set and 1 left,
    // the fill is 0.25.
    const float duration = static_cast<float>(std::max(countdownDuration, 1));
    if (continueFill) continueFill->SetFillAmount(Clamp01(_countdownLeft / duration));
  } else if (!continueButton->interactable()) {
    if (continueFill) continueFill->SetFillAmount(0);
    // Ends this branch too, as the condition above fails once the button is interactable.
    continueButton->SetInteractable(true);
  }
}

}  // namespace sv
