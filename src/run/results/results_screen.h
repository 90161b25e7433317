#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "run/levels/results_tip.h"
#include "ui/localization/text_id.h"
#include "ui/screens/ui_screen.h"

namespace sv {

class Image;
class IntVariable;
class Label;
class ParticleSystem;

/// How far the player is from the next new weapon.
class NextWeaponUnlock : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Fills the panel, or hides it when the player is replaying an old level or no weapon is left to unlock.
  void Show();

 private:
  Ref<Label> text;
  Ref<Image> weaponImage;
  Ref<Image> progressBar;
};

/// How the run ended, what it earned, a tip, and a coin doubler; when its show is over it opens the run chest.
class ResultsScreen : public UIScreen {
 public:
  using Tip = ResultsTip;

  static constexpr std::string_view FREE_COIN_DOUBLER_KEY = "FREE_COIN_DOUBLER";
  static constexpr std::string_view COIN_DOUBLER_SHOW_ATTEMPTS_KEY = "COIN_DOUBLER_SHOW_ATTEMPTS";
  static constexpr std::string_view COIN_DOUBLER_SHOW_COUNT_KEY = "COIN_DOUBLER_SHOW_COUNT";

  void Describe(Fields& fields) override;
  void SetActive(bool animate) override;
  void OnShowAnimationStart() override;
  void OnShowAnimationComplete() override;

  void SetTips(Tip tip);
  void TryCoinDoubler();
  void OnRewardAdSuccess();
  void OnRewardAdFail();
  /// False when there is nothing to give.
  bool OpenRunChest();
  void CheckShowEvents();

  int coinDoublerMultiplier = 2;
  bool isFreeCoinDoubler = false;
  bool hasShownRunChest() const { return _hasShownRunChest; }
  bool didClaimCoinDoubler() const { return _didClaimCoinDoubler; }

 private:
  Ref<Label> title;
  TextId clearedLocId, fuelStringLocID, explodedStringLocID, failedBossString, avalancheLocId;
  std::string clearedChallengeString, insufficientKillString, insufficientDestructionString, missedCargoDropString;
  std::shared_ptr<IntVariable> coinDoublerShowLevel, coinDoublerShowInterval, coinDoublerForceMultiplierCount,
      coinDoublerMaxMultiplier;
  Ref<Node> coinDoublerParent;
  Ref<Label> coinDoublerLabel;
  Ref<Node> coinDoublerAdIcon, coinDoublerFreeText;
  Color coinDoublerSpecialColor = Color(1, 0.8f, 0.2f, 1);
  Ref<Node> adButton;
  Ref<Node> tipsParent;
  std::vector<Ref<Node>> genericTips, cargoTips, zombieTips, destructionTips, raceTips, bossTips, coinsTips;
  Ref<Node> zombiesKilledParent, bonusCoinsParent, winStreakBonusParent, buildingsSmashedParent;
  Ref<Label> coinMultiplierText;
  Ref<ParticleSystem> x2Particles;
  Ref<NextWeaponUnlock> nextWeaponUnlock;

  std::vector<Ref<Node>> _allTips;
  bool _hasShownRunChest = false;
  bool _didClaimCoinDoubler = false;
};

}  // namespace sv
