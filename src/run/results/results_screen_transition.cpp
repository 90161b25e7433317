/*
 * Plays the results as one timed sequence: canvas, title, progress bar, earnings rows, total,
 * tips, next weapon and buttons. SetProgress must come before PlayShowAnimation, which passes the
 * stored values to the bar, hides all parts and starts ShowRoutine. That routine plays the parts
 * mostly one after another through WaitFor, while the numbers count up in routines of their own.
 * CompleteTransition jumps to the end state and uses the list of started parts to decide how each
 * gets there; PlayHideAnimation stops the sequence and hides the canvas group.
 */
#include "run/results/results_screen_transition.h"

#include "core/helpers/number_format.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "run/level_controller.h"
#include "run/results/results_progress_bar.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/transitions/canvas_group_transition.h"
#include "ui/transitions/move_transition.h"
#include "ui/transitions/scale_transition.h"

namespace sv {
namespace {

constexpr float DEFAULT_COUNT_SECONDS = 0.3f;
constexpr float MULTIPLIER_POP_SECONDS = 0.35f;

// A missing part counts as inactive, so callers need no null check of their own. activeSelf is the
// node's own switch, so an inactive parent does not count here.
bool IsActive(const ObjectTransition* transition) { return transition && transition->node().activeSelf(); }

CoinsController* Wallet() { return CoinsController::instance(); }

}  // namespace

SV_COMPONENT(ResultsScreenTransition);

void ResultsScreenTransition::Describe(Fields& fields) {
  fields("canvasGroup", canvasGroup);
  fields("title", title);
  fields("progress", progress);
  fields("currentCoins", currentCoins);
  fields("boxesCrushed", boxesCrushed);
  fields("zombiesSquished", zombiesSquished);
  fields("collectedEarnings", collectedEarnings);
  fields("goalEarnings", goalEarnings);
  fields("winStreakEarnings", winStreakEarnings);
  fields("totalEarnings", totalEarnings);
  fields("tips", tips);
  fields("nextWeapon", nextWeapon);
  fields("adButton", adButton);
  fields("goButton", goButton);
  fields("coinsEarnedPrefix", coinsEarnedPrefix);
  fields("resultCoinsCollected", resultCoinsCollected);
  fields("collectedCoinsText", collectedCoinsText);
  fields("goalCoinsText", goalCoinsText);
  fields("winStreakCoinsText", winStreakCoinsText);
  fields("zombiesSquishedText", zombiesSquishedText);
  fields("buildingsSmashedText", buildingsSmashedText);
  fields("totalCoinsText", totalCoinsText);
  fields("coinMultiplierText", coinMultiplierText);
  fields("progressBar", _progressBar);
}

// Turns distances into shares of the whole bar, held within 0 to 1, and keeps the new distance
// unscaled as well. With old 2, new 5 and total 10 it stores 0.2, 0.5 and 5.
void ResultsScreenTransition::SetProgress(float oldProgress, float newProgress, float totalProgress) {
  // A level without checkpoints counts as done rather than dividing by nothing.
  const float total = totalProgress > 0 ? totalProgress : 1;
  _oldProgress = Clamp01(oldProgress / total);
  _newProgress = Clamp01(newProgress / total);
  _newRelativeProgress = newProgress;
}

void ResultsScreenTransition::Initialize() {
  // Parts that were not assigned stay in the list as null, which is why each loop over it tests
  // the entry first. A new part must be added here too, or hiding, cancelling and completing will
  // pass it by.
  _transitions = {canvasGroup.get(),       title.get(),        progress.get(),
                  currentCoins.get(),      boxesCrushed.get(), zombiesSquished.get(),
                  collectedEarnings.get(), goalEarnings.get(), winStreakEarnings.get(),
                  totalEarnings.get(),     tips.get(),         nextWeapon.get(),
                  adButton.get(),          goButton.get()};
  for (const Ref<ObjectTransition>& transition : _transitions) {
    if (transition) transition->Initialize();
  }
  _isInitialized = true;
}

// The order matters: the parts are initialised once before anything moves them, an earlier show is
// cancelled before its parts are hidden, and the new routine starts last. Cancelling does not call
// the completion callback, so the one just stored is kept for this show.
void ResultsScreenTransition::PlayShowAnimation(Callback onAnimationComplete) {
  if (!_isInitialized) Initialize();
  _callOnTransitionComplete = std::move(onAnimationComplete);
  for (Label* label : {collectedCoinsText.get(), goalCoinsText.get(), winStreakCoinsText.get(),
                       zombiesSquishedText.get(), buildingsSmashedText.get(), totalCoinsText.get()}) {
    if (label) label->SetText(coinsEarnedPrefix + "0");
  }
  if (_progressBar) _progressBar->Initialize(_oldProgress, _newProgress, _newRelativeProgress);
  _isShowing = true;
  CancelAnimation();
  SetTransformHidden();
  _showRoutine = StartRoutine(ShowRoutine());
}

// Plays one part and holds the caller until it reports its end; a missing part costs a single
// frame. All calls share _isAnimationComplete, so two of these must not run at the same time, or
// the end of one would release the other.
Routine ResultsScreenTransition::WaitFor(ObjectTransition* transition) {
  if (!transition) {
    co_await NextFrame();
    co_return;
  }
  // Cleared before the part starts, because a part that finishes at once would otherwise have its
  // signal wiped and the wait would not end.
  _isAnimationComplete = false;
  transition->PlayShowAnimation([this] { _isAnimationComplete = true; });
  _startedTranitions.push_back(transition);
  co_await Until([this] { return _isAnimationComplete; });
}

// Starts the count as a separate routine and returns at once, so the next row can appear while
// this number is still climbing. An empty leadId means no words before the number, as for the
// total.
void ResultsScreenTransition::StartCount(Label* label, int target, float duration, std::string_view leadId) {
  if (!label) return;
  std::string lead = leadId.empty() ? "" : SVLocalization::GetTranslation(leadId) + " ";
  StartRoutine(CountUp(label, target, duration, std::move(lead)));
}

// The lead is taken by value because the routine outlives StartCount, whose own string is gone by
// the first resumed frame. A target of 0 skips the loop and goes straight to the final coloured
// text.
Routine ResultsScreenTransition::CountUp(Label* label, int target, float duration, std::string lead) {
  // The step is at least 1 a second, so that every count ends.
  const double step = std::max(1.0, std::floor(target / static_cast<double>(std::max(duration, 0.001f))));
  double current = 0;
  while (current < target) {
    // The value is kept as a double because a slow count adds less than 1 a frame, which an int
    // would round away each time. Unscaled time keeps it moving when the game's time scale is 0.
    current = std::min(current + Time::unscaledDeltaTime() * step, static_cast<double>(target));
    label->SetText(lead + coinsEarnedPrefix + ToCommaString(static_cast<int>(std::nearbyint(current))));
    // Leaves without waiting another frame, so the plain final number is replaced by the coloured
    // one at once.
    if (current >= target) break;
    co_await NextFrame();
  }
  label->SetText(lead + coinsEarnedPrefix + "<color=#71FF41>" + ToCommaString(target) + "</color>");
}

Routine ResultsScreenTransition::BarRoutine() {
  // The bar's fill root goes back to its start each time the bar is activated.
  co_await WaitFor(progress.get());
  // The fill starts from empty, not from the old progress, and moves at a steady rate:
  // BAR_FILL_SECONDS is the time for a whole bar, so a target of 0.5 takes half of it. The min
  // lands t exactly on the target, which ends the loop.
  float t = 0;
  while (t < _newProgress) {
    t = std::min(t + Time::unscaledDeltaTime() / BAR_FILL_SECONDS, _newProgress);
    if (_progressBar) _progressBar->SetProgress(t);
    co_await NextFrame();
  }
  if (_progressBar) _progressBar->SnapToTargetValue();
}

// Runs the whole show from top to bottom, so the order of the statements is the order on screen.
// Rows that do not apply are skipped rather than waited for, which leaves no pause in their place.
Routine ResultsScreenTransition::ShowRoutine() {
  // Must be emptied for each show. A part left over from the last one would be taken as started by
  // CompleteTransition.
  _startedTranitions.clear();
  EventShowAnimationPlay.Raise();
  co_await WaitFor(canvasGroup.get());
  co_await WaitFor(title.get());
  co_await BarRoutine();

  float countSeconds = DEFAULT_COUNT_SECONDS;
  if (currentCoins) {
    // Played without WaitFor, so it overlaps the next row and leaves the shared completion flag
    // alone. It is noted as started by hand, which WaitFor would otherwise do.
    currentCoins->PlayShowAnimation({});
    _startedTranitions.push_back(currentCoins.get());
    // The rows' counts take as long as this part's own show; without the part they use the
    // default.
    countSeconds = currentCoins->showDuration;
  }
  if (resultCoinsCollected) resultCoinsCollected->SetValue("");

  CoinsController* wallet = Wallet();
  const LevelController* levels = LevelController::instance();
  if (collectedCoinsText && collectedEarnings) {
    co_await WaitFor(collectedEarnings.get());
    StartCount(collectedCoinsText.get(), wallet ? wallet->GetCoinsCollected() : 0, countSeconds,
               "RESULTS_COINS_COLLECTED");
  }
  // This row depends only on being active, so a run with no kills still shows it with 0. The
  // streak, buildings and goal rows also need an amount above 0.
  if (IsActive(zombiesSquished.get())) {
    co_await WaitFor(zombiesSquished.get());
    StartCount(zombiesSquishedText.get(), levels ? levels->killedZombies : 0, countSeconds, "RESULTS_LABEL_ZOMBIES");
  }
  const int streakBonus = wallet ? wallet->GetWinStreakBonus() : 0;
  if (winStreakEarnings && winStreakCoinsText && streakBonus > 0) {
    co_await WaitFor(winStreakEarnings.get());
    StartCount(winStreakCoinsText.get(), streakBonus, countSeconds, "RESULTS_LABEL_STREAK_BONUS");
  }
  const int boxes = levels ? levels->destroyedBoxes : 0;
  if (boxesCrushed && buildingsSmashedText && boxes > 0) {
    co_await WaitFor(boxesCrushed.get());
    StartCount(buildingsSmashedText.get(), boxes, countSeconds, "RESULTS_LABEL_BUILDINGS");
  }
  const int goalBonus = wallet ? wallet->GetLevelCompletionBonuses() : 0;
  if (IsActive(goalEarnings.get()) && goalBonus > 0) {
    co_await WaitFor(goalEarnings.get());
    StartCount(goalCoinsText.get(), goalBonus, countSeconds, "RESULTS_LABEL_GOAL_BONUS");
  }
  co_await WaitFor(totalEarnings.get());
  StartCount(totalCoinsText.get(), wallet ? wallet->GetSessionEarnedCoins(false, true) : 0, countSeconds, "");
  // ResultsScreen::SetActive leaves this label at scale 0 and active only for a multiplier above
  // 1, so this is where it first comes into view.
  if (coinMultiplierText && coinMultiplierText->node().activeSelf()) {
    Tweens::Scale(coinMultiplierText->node(), 1, MULTIPLIER_POP_SECONDS).SetEase(Ease::InCirc);
  }
  if (IsActive(tips.get())) co_await WaitFor(tips.get());
  if (IsActive(nextWeapon.get())) co_await WaitFor(nextWeapon.get());
  if (IsActive(adButton.get())) {
    adButton->PlayShowAnimation({});
    _startedTranitions.push_back(adButton.get());
  }
  co_await WaitFor(goButton.get());
  // Cleared before the callback, so that a CompleteTransition call made from inside it finds no
  // running show and does not call it a second time.
  _showRoutine = {};
  if (_callOnTransitionComplete) _callOnTransitionComplete();
}

// Hides through the canvas group alone instead of playing each part backwards. Without a group the
// callback is called directly, so the caller is still told that the hide is over. A show that was
// cut short here does not get its own callback.
void ResultsScreenTransition::PlayHideAnimation(Callback onAnimationComplete) {
  CancelAnimation();
  _isShowing = false;
  if (canvasGroup) {
    canvasGroup->PlayHideAnimation(std::move(onAnimationComplete));
  } else if (onAnimationComplete) {
    onAnimationComplete();
  }
  EventHideAnimationPlay.Raise();
}

// Skips to the end of whatever is going on. A show stopped here will not reach its last line, so
// its callback is made from this method instead.
void ResultsScreenTransition::CompleteTransition() {
  if (_showRoutine.isRunning()) {
    _showRoutine.Stop();
    _showRoutine = {};
    if (_callOnTransitionComplete) _callOnTransitionComplete();
  }
  for (const Ref<ObjectTransition>& transition : _transitions) {
    if (!transition) continue;
    // A part that has begun can finish its own animation. One that was still waiting for its turn
    // has none to finish, so it is placed directly, shown or hidden according to the last
    // direction played.
    if (std::find(_startedTranitions.begin(), _startedTranitions.end(), transition) != _startedTranitions.end()) {
      transition->CompleteTransition();
    } else {
      _isShowing ? transition->SetTransformShown() : transition->SetTransformHidden();
    }
  }
  if (CoinsController* wallet = Wallet()) {
    if (collectedCoinsText) {
      collectedCoinsText->SetText(SVLocalization::GetTranslation("RESULTS_LABEL_COLLECTED") + " " + coinsEarnedPrefix +
                                  " " + ToCommaString(wallet->GetCoinsCollected()));
    }
    if (goalCoinsText) goalCoinsText->SetText(coinsEarnedPrefix + ToCommaString(wallet->GetLevelCompletionBonuses()));
    if (winStreakCoinsText) winStreakCoinsText->SetText(coinsEarnedPrefix + ToCommaString(wallet->GetWinStreakBonus()));
  }
  // The pop comes late in ShowRoutine, so a skipped show may have left this label at scale 0.
  if (coinMultiplierText) coinMultiplierText->node().transform().SetLocalScale(1);
  if (_progressBar) _progressBar->SnapToTargetValue();
}

// Stops the sequence first, so that it cannot start a further part while the current ones are
// being cancelled. Before the first Initialize the list is empty and only the routine is touched.
void ResultsScreenTransition::CancelAnimation() {
  _showRoutine.Stop();
  _showRoutine = {};
  for (const Ref<ObjectTransition>& transition : _transitions) {
    if (transition) transition->CancelAnimation();
  }
}

void ResultsScreenTransition::SetTransformHidden() {
  for (const Ref<ObjectTransition>& transition : _transitions) {
    if (transition) transition->SetTransformHidden();
  }
}

void ResultsScreenTransition::SetTransformShown() {
  for (const Ref<ObjectTransition>& transition : _transitions) {
    if (transition) transition->SetTransformShown();
  }
}

}  // namespace sv
