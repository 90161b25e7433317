#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/controllers/base_controller.h"
#include "core/json_fwd.h"
#include "economy/currency_tracker.h"
#include "engine/render/sprite.h"

namespace sv {

class IntVariable;
struct RunTally;

/// Holds the three currencies, and sums up what the current run has earned.
class CoinsController : public GenericBaseController<CoinsController> {
 public:
  static constexpr std::string_view PLAYER_MAIN_COINS_KEY = "PLAYER_COINS";
  static constexpr std::string_view PLAYER_MAIN_COINS_GAINED_KEY = "PLAYER_COINS_GAINED";
  static constexpr std::string_view PLAYER_MAIN_COINS_SPENT_KEY = "PLAYER_COINS_SPENT";
  static constexpr std::string_view PLAYER_EVENT_COINS_KEY = "PLAYER_EVENT_COINS";
  static constexpr std::string_view PLAYER_EVENT_COINS_GAINED_KEY = "PLAYER_EVENT_COINS_GAINED";
  static constexpr std::string_view PLAYER_EVENT_COINS_SPENT_KEY = "PLAYER_EVENT_COINS_SPENT";
  static constexpr std::string_view PLAYER_GEMS_KEY = "PLAYER_GEMS";
  static constexpr std::string_view PLAYER_GEMS_GAINED_KEY = "PLAYER_GEMS_GAINED";
  static constexpr std::string_view PLAYER_GEMS_SPENT_KEY = "PLAYER_GEMS_SPENT";
  static constexpr std::string_view COIN_MAGNET_KEY = "COIN_MAGNET";

  enum class RewardCoinSource { None, Zombie, Destructible, Collectible, Combo };

  /// The coins and gems of a save snapshot, as a label's text.
  static std::string GetCurrencySaveSummary(const Json& node);

  void Describe(Fields& fields) override;
  void Initialize() override;

  CurrencyTracker& coins() { return _coins; }
  CurrencyTracker& gems() { return _gems; }
  CurrencyTracker& eventCoins() { return _eventCoins; }
  /// Null for a number that names no currency.
  CurrencyTracker* GetCurrency(CurrencyType type);
  /// The coins that prices and grants use: the event's in event mode.
  CurrencyTracker& activeCoins();
  void SetActiveCoins(CurrencyTracker& tracker) { _activeCoins = &tracker; }
  std::string activeCurrencySpriteString();

  /// Whether the gems suffice. If not, it can tell the player so.
  bool CanAffordGems(int gemCost, bool showPopupIfNotAffordable = false, std::function<void()> toCallOnPopupClose = {});
  void ShowCantAffordGemsPopup(int gemCost, std::function<void()> toCallOnPopupClose = {});

  bool IsCoinMagnetActive() const;
  void SetCoinMagnetActive();

  /// Coins that something in the level paid, already scaled. Ignored unless a run is going on.
  void AddRewardCoins(int addCoins, RewardCoinSource source);
  /// For the distance, the kills and whatever the level paid.
  int GetCoinsCollected() const;
  int GetLevelCompletionBonuses() const;
  int GetNextLevelCompletionBonus() const;
  int GetWinStreakBonus() const;
  float GetGameCoinMultiplier() const;
  /// What the run pays: the coins collected, or a little more than the minimum if they fall short of it.
  int GetSessionEarnedCoins(bool isMultiplied, bool withCompletionBonuses);
  void SaveTutorialEarnedCoins();

  Event<> EventCoinsChange;
  Event<> EventGemsChange;
  Event<> EventEventCoinsChange;

  Sprite coinSprite;
  Sprite gemSprite;
  Sprite eventCoinSprite;

 private:
  RunTally TallyRun() const;
  void OnStateChange(int state);

  /// Coins for the whole way from the start to the finish line.
  std::shared_ptr<IntVariable> _distanceReward;
  std::shared_ptr<IntVariable> _coinsPerZombieKill;
  std::shared_ptr<IntVariable> _onboardingLevelMinCoinReward;
  std::shared_ptr<IntVariable> _minLevelCoinReward;

  CurrencyTracker _coins{CurrencyType::Coin};
  CurrencyTracker _gems{CurrencyType::Gem};
  CurrencyTracker _eventCoins{CurrencyType::EventCoins};
  CurrencyTracker* _activeCoins = nullptr;
  int _rewardCoins = 0;
  /// Drawn once a run, so that the chest pays the sum that the results showed.
  std::optional<float> minimumRewardFactor;
  /// How far the run had come when it ended: the boulder may roll on past the finish.
  std::optional<float> _completionAtEnd;
};

}  // namespace sv
