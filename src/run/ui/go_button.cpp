/*
 * Walks a tap through a chain of gates, each of which passes the player on or ends the tap.
 * `OnClick` splits it: event mode pays through `TryUseEnergy`, the other modes pass the nickname
 * question and `CheckEnergy`, and both paths meet in `OfferBooster`, which leads to `StartGame`.
 * Popups and the payment answer through callbacks, so the chain can outlast the button; each
 * callback holds a `Ref` and stops when that is empty. `StartGame` looks up the controllers, the
 * mode and the event again instead of carrying over what `OnClick` saw.
 */
#include "run/ui/go_button.h"

#include "core/controllers/state_controller.h"
#include "core/tunables/variables.h"
#include "economy/boosters/booster_popup.h"
#include "economy/energy/buy_energy_popup.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "engine/prelude.h"
#include "gamedata/backend/backend_loader.h"
#include "gamedata/backend/nickname_input_popup.h"
#include "liveops/events/event_info.h"
#include "run/level_controller.h"
#include "run/progress/streaks.h"
#include "run/ui/challenge_level_popup.h"
#include "services/ads/analytics_session_cache.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_confirmation_popup.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"

namespace sv {

SV_COMPONENT(GoButton);

void GoButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("boosterEnabled", _boosterEnabled);
  fields("boosterNumGamesFirst", _boosterNumGamesFirst);
  fields("boosterNumGamesInterval", _boosterNumGamesInterval);
  fields("isChallengeLevelButton", _isChallengeLevelButton);
}

// Offers fall on run `first` and then on each `interval`-th run after it. With first 3 and
// interval 5, a `numGames` of 7 is run 8, the difference is 5 and the remainder 0, so runs 3, 8
// and 13 are due. The early return matters because a negative difference can divide evenly too:
// run 3 with first 8 gives -5 % 5 = 0.
bool GoButton::IsBoosterOfferDue(int numGames, int first, int interval) {
  const int run = numGames + 1;
  if (run < first) return false;
  const int difference = run - first;
  // An interval of 0 leaves the difference as it is, and -1 makes every run count.
  const int remainder = interval == 0 ? difference : difference % interval;
  return remainder == 0;
}

void GoButton::OnClick() {
  BaseButton::OnClick();
  const Ref<UIController> ui = UIController::instance();
  if (ui && ui->isAnimating()) return Log::Info("[GoButton] Ignored while the screens switch.");
  EnergyController* energy = EnergyController::instance();
  if (!energy) return Log::Error("[GoButton] No energy controller.");

  if (StateController::isEventMode()) {
    // A ticket is spent only on a run that can start: the pool outlives the event when it has not loaded.
    const EnergyTracker* pool = energy->activeEnergyTracker();
    // With too few tickets a missing event is not reported here: the tap goes on to
    // `TryUseEnergy`, and a refusal there leads to the ticket offer.
    if (!LevelController::currentEvent() && pool && pool->energy() >= energy->playLevelEnergyCost()) {
      return Log::Error("[GoButton] There is no current event to play.");
    }
    // A `Ref` and not a bare `this`, because the button may be gone when the payment answers.
    const Ref<GoButton> self = this;
    energy->TryUseEnergy(energy->playLevelEnergyCost(), false, "HUB_PLAYEVENTLEVEL", [self](bool isPaid) {
      if (!self) return;
      if (!isPaid) {
        Log::Info("[GoButton] Not Enough Tickets");
        // The mode is read again, as it may have changed since the tap; outside event mode a
        // refusal ends the tap with the log line alone. `void()` gives both arms the same type.
        return StateController::isEventMode() ? self->ShowNotEnoughTickets() : void();
      }
      if (EnergyController* paid = EnergyController::instance()) paid->SetEnergyUsed();
      self->OfferBooster();
    });
    return;
  }
  LevelController* levels = LevelController::instance();
  const BackendLoader* backend = BackendLoader::instance();
  // Without a backend the name counts as missing, so the question is asked then too. Without a
  // level controller it is skipped.
  if (levels && levels->isEndgameLevel() && !(backend && backend->hasDisplayName())) return AskForNickname();
  CheckEnergy();
}

// A missing popup or an entered name leads on to `CheckEnergy`. Otherwise
// `ConfirmPlayingWithoutNickname` takes over and may come back here, so the two alternate until
// the player enters a name or agrees to go without.
void GoButton::AskForNickname() {
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<NicknameInputPopup> popup = popups ? popups->nicknameInputPopup() : nullptr;
  if (!popup) {
    Log::Error("[GoButton] No nickname popup; the endless level is played without a name.");
    return CheckEnergy();
  }
  popup->Show(SVLocalization::GetTranslation("ENTER_NICKNAME"), [self = Ref(this)](bool isSet) {
    if (!self) return;
    if (isSet) return self->CheckEnergy();
    self->ConfirmPlayingWithoutNickname();
  });
}

void GoButton::ConfirmPlayingWithoutNickname() {
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<GenericConfirmationPopup> popup = popups ? popups->genericConfirmationPopup() : nullptr;
  if (!popup) return CheckEnergy();
  popup->Show(SVLocalization::GetTranslation("NO_NICKNAME_DESC"), SVLocalization::GetTranslation("CONTINUE_LABEL"),
              SVLocalization::GetTranslation("CANCEL_LABEL"), [self = Ref(this)](bool isConfirmed) {
                if (!self) return;
                if (isConfirmed) return self->CheckEnergy();
                self->AskForNickname();
              });
}

void GoButton::ShowNotEnoughTickets() {
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<BuyEnergyPopup> popup = popups ? popups->buyEnergyPopup() : nullptr;
  if (!popup) return Log::Error("[GoButton] No energy popup to offer tickets in.");
  popup->Show(SVLocalization::GetTranslation("NOT_ENOUGH_TICKETS"), false, true, nullptr);
}

void GoButton::CheckEnergy() {
  EnergyController* energy = EnergyController::instance();
  EnergyTracker* pool = energy->activeEnergyTracker();
  // A pool that is missing or switched off sets no limit on playing.
  if (!pool || !pool->isTrackerEnabled()) {
    energy->SetEnergyUsed();
    return OfferBooster();
  }
  // The cost itself is enough: at a cost of 5, a pool of 5 goes on to the booster, and a pool of 4
  // ends the tap below.
  if (pool->energy() >= energy->playLevelEnergyCost()) return OfferBooster();
  Log::Info("[GoButton] Not enough energy: {} < {}", pool->energy(), energy->playLevelEnergyCost());
}

void GoButton::OfferBooster() {
  const int numGames = Streaks::numGames();
  // A variable that is not set reads as 0, which for `_boosterEnabled` means no offer.
  const int first = _boosterNumGamesFirst ? _boosterNumGamesFirst->Value() : 0;
  const int interval = _boosterNumGamesInterval ? _boosterNumGamesInterval->Value() : 0;
  const bool enabled = _boosterEnabled && _boosterEnabled->Value() != 0;
  Log::Info("[GoButton] Num Games: {} First: {} Interval: {}", numGames, first, interval);
  const bool due = enabled && IsBoosterOfferDue(numGames, first, interval);
  Log::Info("[GoButton] Booster Popup Conditions: {}", due);
  if (!due) return StartGame();
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<BoosterPopup> roulette = popups ? popups->boosterPopup() : nullptr;
  if (!roulette) {
    Log::Error("[GoButton] No booster popup: the run starts without one.");
    return StartGame();
  }
  const Ref<GoButton> self(this);
  // The run now waits for the popup: `StartGame` is called from its callback and not from here.
  roulette->Show([self] {
    if (self) self->StartGame();
  });
}

void GoButton::StartGame() {
  LevelController* levels = LevelController::instance();
  if (!levels) return Log::Error("[GoButton] No level controller.");
  // The restart refuses while the screens switch, so the challenge's keys would outlive the tap.
  const Ref<UIController> ui = UIController::instance();
  if (ui && ui->isAnimating()) return Log::Info("[GoButton] Not starting while the screens switch.");
  // The flag is tested before the mode, so a challenge button starts a challenge in event mode
  // too.
  if (_isChallengeLevelButton) {
    // Nothing is stored for a challenge that no level is fit for.
    if (!levels->PickChallengeLevel()) return Log::Warning("[GoButton] No level is fit for a challenge.");
    if (auto* popup = node().GetComponentInParent<ChallengeLevelPopup>()) popup->SetupChallengeLevel();
    levels->RestartRandomLevel(0);
  } else if (StateController::isEventMode()) {
    // The local pointer keeps the event alive while `RestartEventLevel` works with the object
    // behind it.
    const std::shared_ptr<EventInfo> event = LevelController::currentEvent();
    if (!event) return Log::Error("[GoButton] There is no current event to play.");
    levels->RestartEventLevel(*event, 0);
  } else {
    levels->RestartSelectedLevel(0);
  }
  // Reached only after one of the three restarts was called; the refusals above return first and
  // count no run.
  AnalyticsSessionCache::CountRunStart();
}

}  // namespace sv
