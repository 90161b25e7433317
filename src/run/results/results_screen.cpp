/*
 * Fills the results screen from the run's state in LevelController and CoinsController, offers a
 * coin multiplier, and hands the run's rewards to the run chest popup. SetActive sets the title
 * and rows, OnShowAnimationStart decides whether the doubler is offered and at what multiplier,
 * and OnShowAnimationComplete tries to open the chest. The doubler and the chest both start from
 * GetSessionEarnedCoins(true, true), so a change to how one pays must be checked against the
 * other. Two flags limit each to one use per screen object: _didClaimCoinDoubler and
 * _hasShownRunChest. NextWeaponUnlock is a separate panel that works from the level set and the
 * selected level.
 */
#include "run/results/results_screen.h"

#include "core/controllers/state_controller.h"
#include "core/helpers/number_format.h"
#include "core/save/save_controller.h"
#include "core/tunables/variables.h"
#include "economy/chest/run_chest_popup.h"
#include "economy/coins_controller.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_tracker.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "garage/screen/garage_screen.h"
#include "run/course/level_chest.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/game_level.h"
#include "run/levels/simple_level_set.h"
#include "services/ads/ads_controller.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

// Each pair is the scale a label grows to from its resting 1 and the length of that tween. The
// tweens loop forever, so whoever starts one on the same label again must kill the old one and
// reset the scale first.
constexpr float SPECIAL_PULSE_SCALE = 1.2f;
constexpr float SPECIAL_PULSE_SECONDS = 0.25f;
constexpr float CLAIMED_PULSE_SCALE = 1.1f;
constexpr float CLAIMED_PULSE_SECONDS = 0.35f;
constexpr float NEXT_WEAPON_PULSE_SCALE = 1.05f;
constexpr float NEXT_WEAPON_PULSE_SECONDS = 0.2f;

void SaveInt(std::string_view key, int value) { SaveController::SetInt(key, value, SaveLocation::LocalAndCloud); }

// A variable that was not assigned yields the fallback, so each caller picks what a missing
// setting means: a show level of 0 shuts out no level from 0 up, and an interval of 1 makes each
// attempt due.
int Value(const std::shared_ptr<IntVariable>& variable, int fallback) {
  return variable ? variable->Value() : fallback;
}

}  // namespace

SV_COMPONENT(NextWeaponUnlock);
SV_COMPONENT(ResultsScreen);

void NextWeaponUnlock::Describe(Fields& fields) {
  fields("text", text);
  fields("weaponImage", weaponImage);
  fields("progressBar", progressBar);
}

// Works only on the newest level: the selected level must be both the last unlocked and the last
// completed, so a replay hides the panel. It then finds the weapon levels on either side of the
// selected one and turns the distance into a fill and a line of text.
void NextWeaponUnlock::Show() {
  LevelController* levels = LevelController::instance();
  const int selected = levels ? levels->selectedLevelNumber : -1;
  if (!levels || selected != levels->lastUnlockedLevelNumber() || selected != levels->lastCompletedLevelNumber()) {
    return node().SetActive(false);
  }
  // The search starts from level 1, so before the first weapon level the bar measures from the
  // start of the game.
  int previous = 1;
  const SimpleLevelSet::NewWeaponLevel* next = nullptr;
  // The list stays in a named local because next points into it until the icon is set. The loop
  // takes the first entry above the selected level, so it relies on the entries being in ascending
  // order.
  const auto weaponLevels = levels->mainLevelSet().GetNewWeaponLevels();
  for (const auto& entry : weaponLevels) {
    if (entry.levelNumber > selected) {
      next = &entry;
      break;
    }
    previous = entry.levelNumber;
  }
  if (!next) return node().SetActive(false);

  // Counts the levels still to finish before the weapon's own level. With weapons at levels 3 and
  // 8 and level 5 just done, remaining is 8 - 5 - 1 = 2.
  const int remaining = next->levelNumber - selected - 1;
  if (progressBar) {
    // The fill is the share of the gap already covered: for weapon levels 3 and 8 and 2 remaining
    // it is 1 - 2/5 = 0.6, and with 0 remaining it is full. The max keeps the divisor at 1 or
    // more, which matters if the next weapon is on level 1, where previous is 1 too.
    progressBar->SetFillAmount(1 - Clamp01(static_cast<float>(remaining) / std::max(next->levelNumber - previous, 1)));
  }
  if (const auto weapon = WeaponController::GetWeapon(next->weaponIndex); weapon && weaponImage) {
    weaponImage->SetSprite(weapon->GetInventoryIcon(1));
  }
  // Like the goal banner, the panel's lines are English in every language.
  if (text) {
    // An earlier Show may have left the endless pulse running on this label. It is stopped and the
    // scale put back to 1, or the text for a more distant weapon would keep pulsing and a new
    // pulse would start from a random size.
    Tweens::Kill(text->node());
    text->node().transform().SetLocalScale(1);
    if (remaining <= 0) {
      text->SetText("Unlocking New Weapon");
      Tweens::Scale(text->node(), NEXT_WEAPON_PULSE_SCALE, NEXT_WEAPON_PULSE_SECONDS)
          .SetLoops(Tweener::FOREVER, Loop::Yoyo);
    } else if (remaining == 1) {
      text->SetText("New Weapon next level");
    } else {
      text->SetText(fmt::format("New Weapon in {} levels", remaining));
    }
  }
  node().SetActive(true);
}

void ResultsScreen::Describe(Fields& fields) {
  UIScreen::Describe(fields);
  fields("title", title);
  fields("clearedLocId", clearedLocId);
  fields("fuelStringLocID", fuelStringLocID);
  fields("explodedStringLocID", explodedStringLocID);
  fields("failedBossString", failedBossString);
  fields("avalancheLocId", avalancheLocId);
  fields("clearedChallengeString", clearedChallengeString);
  fields("insufficientKillString", insufficientKillString);
  fields("insufficientDestructionString", insufficientDestructionString);
  fields("missedCargoDropString", missedCargoDropString);
  fields("coinDoublerShowLevel", coinDoublerShowLevel);
  fields("coinDoublerShowInterval", coinDoublerShowInterval);
  fields("coinDoublerForceMultiplierCount", coinDoublerForceMultiplierCount);
  fields("coinDoublerMaxMultiplier", coinDoublerMaxMultiplier);
  fields("coinDoublerParent", coinDoublerParent);
  fields("coinDoublerLabel", coinDoublerLabel);
  fields("coinDoublerAdIcon", coinDoublerAdIcon);
  fields("coinDoublerFreeText", coinDoublerFreeText);
  fields("coinDoublerSpecialColor", coinDoublerSpecialColor);
  fields("adButton", adButton);
  fields("tipsParent", tipsParent);
  fields("genericTips", genericTips);
  fields("cargoTips", cargoTips);
  fields("zombieTips", zombieTips);
  fields("destructionTips", destructionTips);
  fields("raceTips", raceTips);
  fields("bossTips", bossTips);
  fields("coinsTips", coinsTips);
  fields("zombiesKilledParent", zombiesKilledParent);
  fields("bonusCoinsParent", bonusCoinsParent);
  fields("winStreakBonusParent", winStreakBonusParent);
  fields("buildingsSmashedParent", buildingsSmashedParent);
  fields("coinMultiplierText", coinMultiplierText);
  fields("x2Particles", x2Particles);
  fields("nextWeaponUnlock", nextWeaponUnlock);
  // The doubler is reached through this action name rather than a direct call, so the string must
  // stay in step with whatever triggers it.
  fields.Action("TryCoinDoubler", [this] { TryCoinDoubler(); });
}

// Prepares everything that depends on the run before the rows are animated.
// ResultsScreenTransition checks the activeSelf of several parts as it plays, so visibility has to
// be settled by then.
void ResultsScreen::SetActive(bool animate) {
  UIScreen::SetActive(animate);
  LevelController* levels = LevelController::instance();
  CoinsController* wallet = CoinsController::instance();
  // Some end conditions have a translated text and others use their string as it is; a cleared
  // level uses either, depending on isChallenge. A condition with no case leaves the title as it
  // was.
  if (title && levels) {
    switch (levels->deathCondition) {
      case DeathCondition::Cleared:
        title->SetText(levels->isChallenge ? clearedChallengeString : SVLocalization::GetTranslation(clearedLocId));
        break;
      case DeathCondition::OutOfFuel: title->SetText(SVLocalization::GetTranslation(fuelStringLocID)); break;
      case DeathCondition::Explode: title->SetText(SVLocalization::GetTranslation(explodedStringLocID)); break;
      case DeathCondition::InsufficientDestruction: title->SetText(insufficientDestructionString); break;
      case DeathCondition::InsufficientKills: title->SetText(insufficientKillString); break;
      case DeathCondition::MissedCargoDrops: title->SetText(missedCargoDropString); break;
      case DeathCondition::FailedBossKill: title->SetText(SVLocalization::GetTranslation(failedBossString)); break;
      case DeathCondition::Avalanche: title->SetText(SVLocalization::GetTranslation(avalancheLocId)); break;
      default: break;
    }
  }
  const bool isRace = levels && levels->currentLevelManager && levels->currentLevelManager->isRace();
  if (zombiesKilledParent) zombiesKilledParent->SetActive(!isRace);
  // The show skips a row of no buildings; it leaves no gap either.
  if (buildingsSmashedParent) buildingsSmashedParent->SetActive(levels && levels->destroyedBoxes > 0);
  if (bonusCoinsParent) bonusCoinsParent->SetActive(wallet && wallet->GetLevelCompletionBonuses() > 0);
  if (winStreakBonusParent) winStreakBonusParent->SetActive(wallet && wallet->GetWinStreakBonus() > 0);
  const float multiplier = wallet ? wallet->GetGameCoinMultiplier() : 1;
  if (coinMultiplierText) {
    coinMultiplierText->node().SetActive(multiplier > 1);
    // Starts at scale 0 so that the label stays out of sight until ResultsScreenTransition pops it
    // to 1 after the total. A claim of the doubler also brings it to 1.
    coinMultiplierText->node().transform().SetLocalScale(0);
    coinMultiplierText->SetText("x " + std::to_string(RoundToInt(multiplier)));
  }
  if (const Ref<UIController> ui = UIController::instance()) {
    if (const Ref<GarageScreen> garage = ui->screenMainGarage()) garage->SetupFreeAdUpgrades();
  }
}

// Passes three gates in turn: a high enough unlocked level, an available reward ad, and the
// interval. The attempt counter moves only after the first two, so runs without an ad or below the
// show level do not use up a turn.
void ResultsScreen::OnShowAnimationStart() {
  UIScreen::OnShowAnimationStart();
  LevelController* levels = LevelController::instance();
  const int lastUnlocked = levels ? levels->lastUnlockedLevelNumber() : 0;
  if (lastUnlocked < Value(coinDoublerShowLevel, 0) || !AdsController::IsRewardAdAvailable()) {
    if (coinDoublerParent) coinDoublerParent->SetActive(false);
    return;
  }
  const int attempts = SaveController::GetInt(COIN_DOUBLER_SHOW_ATTEMPTS_KEY);
  SaveInt(COIN_DOUBLER_SHOW_ATTEMPTS_KEY, attempts + 1);
  const int interval = Value(coinDoublerShowInterval, 1);
  // The interval is tested on the count before this attempt. With 3, attempts 0, 3 and 6 are due;
  // with 0, only the very first; with -1, all of them. Other negative values are not due at all,
  // and testing for 0 first keeps the remainder from dividing by zero.
  const bool isDue = interval == -1 || (interval == 0 ? attempts == 0 : interval > 0 && attempts % interval == 0);
  if (!isDue) {
    if (coinDoublerParent) coinDoublerParent->SetActive(false);
    return;
  }

  if (coinDoublerParent) coinDoublerParent->SetActive(true);
  if (adButton) adButton->SetActive(true);
  const int shown = SaveController::GetInt(COIN_DOUBLER_SHOW_COUNT_KEY);
  coinDoublerMultiplier = 2;
  if (coinDoublerLabel) {
    // The forced multiplier below recolours the label and sets it pulsing forever, so an offer
    // first undoes what the last one may have left behind.
    Tweens::Kill(coinDoublerLabel->node());
    coinDoublerLabel->SetColor(Color(1, 1, 1, 1));
    coinDoublerLabel->node().transform().SetLocalScale(1);
  }
  // The count is of offers made since the last claim, as a claim deletes the key. With a force
  // count of 3, offers with 0, 1 and 2 behind them stay at x2 and the next one gets the maximum.
  // The test for shown > 0 keeps the first offer at x2 even when the force count is 0.
  if (shown > 0 && shown >= Value(coinDoublerForceMultiplierCount, 0)) {
    coinDoublerMultiplier = Value(coinDoublerMaxMultiplier, 2);
    if (coinDoublerLabel) {
      coinDoublerLabel->SetColor(coinDoublerSpecialColor);
      Tweens::Scale(coinDoublerLabel->node(), SPECIAL_PULSE_SCALE, SPECIAL_PULSE_SECONDS)
          .SetLoops(Tweener::FOREVER, Loop::Yoyo);
    }
  }
  if (coinDoublerLabel && CoinsController::instance()) {
    coinDoublerLabel->SetText("x" + std::to_string(coinDoublerMultiplier) + " " +
                              CoinsController::instance()->activeCurrencySpriteString() + " ");
  }
  SaveInt(COIN_DOUBLER_SHOW_COUNT_KEY, shown + 1);
  // A free offer makes TryCoinDoubler pay at once, so the ad icon gives way to the free text.
  isFreeCoinDoubler = true;
  if (coinDoublerAdIcon) coinDoublerAdIcon->SetActive(false);
  if (coinDoublerFreeText) coinDoublerFreeText->SetActive(true);
}

// Takes one of two routes to the same payout: a free offer calls OnRewardAdSuccess directly, while
// a paid one waits for the ad's success or failure event.
void ResultsScreen::TryCoinDoubler() {
  // Once claimed, a second tap pays nothing.
  if (_didClaimCoinDoubler || (coinDoublerParent && !coinDoublerParent->activeSelf())) return;
  if (isFreeCoinDoubler) {
    SaveInt(FREE_COIN_DOUBLER_KEY, 1);
    return OnRewardAdSuccess();
  }
  // Both handlers are attached before the ad is asked for, so a result that arrives at once is not
  // lost.
  AdsController::EventRewardAdSuccess().Subscribe(this, &ResultsScreen::OnRewardAdSuccess);
  AdsController::EventRewardAdFail().Subscribe(this, &ResultsScreen::OnRewardAdFail);
  AdsController::ShowRewardAd("RESULTS_COINDOUBLER_X" + std::to_string(coinDoublerMultiplier), true);
}

void ResultsScreen::OnRewardAdSuccess() {
  // Either result drops both subscriptions. If one stayed, a later reward ad shown for something
  // else would run this screen's handler.
  AdsController::EventRewardAdSuccess().Unsubscribe(this);
  AdsController::EventRewardAdFail().Unsubscribe(this);
  if (_didClaimCoinDoubler) return;
  _didClaimCoinDoubler = true;
  CoinsController* wallet = CoinsController::instance();
  if (wallet) {
    const int earned = wallet->GetSessionEarnedCoins(true, true);
    // Adds only the extra share, because the run chest pays the base amount itself. For 200 coins
    // at x2 this adds 200, and at x5 it adds 800; the other 200 come out of the chest.
    wallet->activeCoins().Add(SaturatingMultiply(earned, coinDoublerMultiplier - 1),
                              "results_coin_doubler_x" + std::to_string(coinDoublerMultiplier));
  }
  // The game's multiplier already holds the timed doubler and the boosters.
  const float shown = (wallet ? wallet->GetGameCoinMultiplier() : 1) * coinDoublerMultiplier;
  if (coinMultiplierText) {
    Node& label = coinMultiplierText->node();
    label.SetActive(true);
    coinMultiplierText->SetText("x " + std::to_string(RoundToInt(shown)));
    // The claim can come while the label is still at scale 0 or in the middle of its pop. Killing
    // the tween and setting 1 makes it visible and gives the pulse a fixed base.
    Tweens::Kill(label);
    label.transform().SetLocalScale(1);
    Tweens::Scale(label, CLAIMED_PULSE_SCALE, CLAIMED_PULSE_SECONDS).SetLoops(Tweener::FOREVER, Loop::Yoyo);
  }
  // Starts the count of unclaimed offers over, so the climb towards the forced multiplier begins
  // again.
  SaveController::DeleteKey(COIN_DOUBLER_SHOW_COUNT_KEY);
  if (x2Particles) x2Particles->Play();
  SoundManager::PlaySound("getcoins_2", true);
  if (adButton) adButton->SetActive(false);
}

void ResultsScreen::OnRewardAdFail() {
  AdsController::EventRewardAdSuccess().Unsubscribe(this);
  AdsController::EventRewardAdFail().Unsubscribe(this);
}

// Shows one random tip from the list for the given kind, after hiding all tips so that an earlier
// choice does not stay on. Tip::None hides the parent as well and picks nothing.
void ResultsScreen::SetTips(Tip tip) {
  // The joined list is built on the first call and kept, so tips added to a list later would not
  // be hidden here.
  if (_allTips.empty()) {
    for (const auto* list :
         {&genericTips, &cargoTips, &destructionTips, &zombieTips, &raceTips, &bossTips, &coinsTips}) {
      _allTips.insert(_allTips.end(), list->begin(), list->end());
    }
  }
  for (const Ref<Node>& each : _allTips) {
    if (each) each->SetActive(false);
  }
  if (tipsParent) tipsParent->SetActive(tip != Tip::None);
  const std::vector<Ref<Node>>* list = nullptr;
  switch (tip) {
    case Tip::Generic: list = &genericTips; break;
    case Tip::Zombie: list = &zombieTips; break;
    case Tip::Damage: list = &destructionTips; break;
    case Tip::Cargo: list = &cargoTips; break;
    case Tip::Race: list = &raceTips; break;
    case Tip::Boss: list = &bossTips; break;
    case Tip::Coins: list = &coinsTips; break;
    default: return;
  }
  // A kind without tips of its own borrows a generic one. The second check is needed because the
  // generic list may be empty too, and there would be nothing to index.
  if (list->empty()) list = &genericTips;
  if (list->empty()) return;
  const Ref<Node>& chosen = (*list)[Random::Range(0, static_cast<int>(list->size()))];
  if (chosen) chosen->SetActive(true);
}

void ResultsScreen::OnShowAnimationComplete() {
  UIScreen::OnShowAnimationComplete();
  if (const auto ui = UIController::instance(); ui && ui->confettiFx) ui->confettiFx->SetActive(false);
  if (LevelController* levels = LevelController::instance()) levels->DisableLevelObjects();
  if (!_hasShownRunChest) OpenRunChest();
}

// Gives the chest another try when OnShowAnimationComplete could not open it. OpenRunChest sets
// its flag only once it has both rewards and a popup, so an earlier false leaves the way open.
void ResultsScreen::CheckShowEvents() {
  if (!_hasShownRunChest) OpenRunChest();
}

// Gathers the run's coins, the unclaimed checkpoint rewards and a found hidden chest into bundles,
// settles the energy, and passes it all to the popup. Progress is marked as claimed in the popup's
// callback and not here, so the saved lists keep their entries until then.
bool ResultsScreen::OpenRunChest() {
  LevelController* levels = LevelController::instance();
  CoinsController* wallet = CoinsController::instance();
  // The run's coins are counted afresh on every call: a second chest would pay them twice.
  if (!levels || !wallet || _hasShownRunChest) return false;
  std::vector<LootboxReward> rewards;
  if (const int coins = wallet->GetSessionEarnedCoins(true, true); coins > 0) {
    rewards.push_back(LootboxReward::CreateCoinsReward(coins, 0, false));
  }

  std::vector<CheckpointReward> checkpoints;
  // Event runs and normal runs keep separate lists of unclaimed rewards. Event entries are plain
  // indices into the selected level, while normal ones also name their level, so they can come
  // from levels other than the one just played.
  if (StateController::isEventMode()) {
    if (levels->selectedGameLevel) {
      for (int index : levels->progress().unclaimedEventLevelRewards) {
        checkpoints.push_back(levels->selectedGameLevel->GetCheckpointReward(index, false));
      }
    }
  } else {
    const SimpleLevelSet& set = levels->mainLevelSet();
    for (const LevelCheckpointId& id : levels->progress().unclaimedLevelRewards) {
      // The level is checked before GetLevel asks for it. An entry for a level that is not in the
      // set is logged and passed over, and the remaining rewards still go into the chest.
      if (!set.HasLevel(id.levelNumber)) {
        Log::Warning("[ResultsScreen] No level {} for an unclaimed reward", id.levelNumber);
        continue;
      }
      // Past the last reward the level's rule grows the coins, as the bar shows: no upper clamp.
      checkpoints.push_back(set.GetLevel(id.levelNumber).GetCheckpointReward(std::max(0, id.checkpointIndex), false));
    }
  }
  for (const CheckpointReward& reward : checkpoints) {
    if (!reward.hasReward) continue;
    LootboxReward bundle = LootboxReward::CreateMultipleReward(
        reward.weaponRewards, reward.machineRewards, reward.cosmeticRewards, reward.unlockRewards, reward.shardReward,
        reward.coinReward, reward.gemReward, reward.energyReward, reward.coinBonusReward, false);
    bundle.isOneTimeReward = true;
    rewards.push_back(std::move(bundle));
  }
  // A hidden chest found in this run pays as one more bundle.
  const Ref<LevelChest> found = levels->collectedLevelChest;
  std::string foundChestKey;
  if (found) {
    rewards.push_back(LootboxReward::CreateMultipleReward(found->weaponRewards, {}, found->cosmeticRewards,
                                                          found->coinReward, 0, 0, 0, false));
    foundChestKey = found->GetPlayerPrefID();
  }
  if (rewards.empty()) return false;

  // The popup is told to require energy unless the run already used some or one unit can be taken
  // from the active tracker now. With no controller, no tracker or less than 1 energy it stays
  // true.
  bool requireEnergy = true;
  if (levels->didUseEnergyForLevel) {
    requireEnergy = false;
  } else if (EnergyController* energy = EnergyController::instance()) {
    EnergyTracker* pool = energy->activeEnergyTracker();
    if (pool && pool->energy() >= 1) {
      energy->UseEnergy(1, "RESULTS_RUNCHEST");
      requireEnergy = false;
    }
  }

  const auto popups = PopupController::instance();
  const auto popup = popups ? popups->runChestPopup() : nullptr;
  if (!popup) {
    Log::Error("[ResultsScreen] There is no run chest popup; the run's rewards stay unclaimed.");
    return false;
  }
  // Set only after the last early return. If it were set sooner, a failed attempt would block
  // every later one.
  _hasShownRunChest = true;
  popup->Show(
      nullptr, std::move(rewards), requireEnergy, true, "run_chest",
      [foundChestKey, isEvent = StateController::isEventMode()] {
        if (LevelController* controller = LevelController::instance()) {
          LevelProgress& progress = controller->progress();
          isEvent ? progress.SetUnclaimedEventRewardsClaimed() : progress.SetUnclaimedRewardsClaimed();
        }
        // Claimed, a hidden chest is not there to find again.
        if (!foundChestKey.empty()) SaveController::SetInt(foundChestKey, 1, SaveLocation::LocalAndCloud);
      },
      [this] {
        if (!_hasShownRunChest) OpenRunChest();
      });
  return true;
}

}  // namespace sv
