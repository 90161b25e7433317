#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/controllers/base_controller.h"
#include "core/json_fwd.h"

namespace sv {

class CoinBonusRewards;
class DailyRewardsList;
struct PlayerDataRecord;

/// Gifts that support leaves for the player on the backend, and the timed coin doubler. It also names the keys of the
/// chain and daily rewards.
///
/// A gift is fetched once a launch, deleted on the backend, and kept in the save until the hub has shown and paid it.
class RewardsController : public GenericBaseController<RewardsController> {
 public:
  static constexpr std::string_view SUPPORT_REWARDS_KEY = "SUPPORT_REWARDS";
  static constexpr std::string_view CHAIN_REWARDS_LAST_CLAIM_KEY = "CHAIN_REWARDS_LAST_CLAIM";
  static constexpr std::string_view DAILY_REWARD_DAY_CLAIMED_KEY = "DAILY_REWARD_DAY";
  static constexpr std::string_view DAILY_REWARD_LAST_CLAIM_KEY = "DAILY_REWARD_LAST_CLAIM";
  static constexpr std::string_view DAILY_REWARD_CLAIMABLE_KEY = "DAILY_REWARD_CLAIMABLE";
  /// Device epoch seconds at the start; absent while no doubler runs. Kept on the device alone.
  static constexpr std::string_view TIMED_COIN_DOUBLER_START_KEY = "TIMED_COIN_DOUBLER_START";
  /// 1 once the free start is used. Every existing save spells it with the suffix.
  static constexpr std::string_view TIMED_COIN_DOUBLER_FREE_KEY = "TIMED_COIN_DOUBLER_FREE_KEY";

  /// One gift: what it pays and what it says.
  struct SupportReward {
    /// From the save, where a missing member reads as 0 or empty.
    static SupportReward FromSaved(const Json& node);
    /// From the backend's record. Throws unless "gems" and "coins" are numbers and "message" a text.
    static SupportReward FromBackend(const Json& node);
    /// {"gems", "coins", "message"}, in that order.
    Json ToJSONNode() const;

    bool operator==(const SupportReward&) const = default;

    int gems = 0;
    int coins = 0;
    std::string message;
  };

  void Describe(Fields& fields) override;
  void Initialize() override {}
  void Start() override;

  // The gifts, kept for the whole launch.

  /// Not yet shown, oldest first. The hub removes the first once it has paid it, and saves.
  static std::vector<SupportReward>& supportRewards();
  /// Reads the saved gifts into `supportRewards`.
  static void LoadRewards();
  /// Reads the backend's record; a list that reads whole is deleted there, then kept here.
  static void DownloadRewards();
  static void DeleteRewards();
  /// Writes `supportRewards` to the save, or deletes the key when it is empty.
  static void SaveRewards();
  /// A fetch is waiting for the login or the backend.
  static bool isLoadingSupportRewards();

  // The timed coin doubler.

  /// -1 when none was started, 0 once its period is over, else the seconds left.
  int GetTimedCoinDoublerTimeLeft() const;
  /// From the start until the hub's button sees the end and deletes the key, so an expired period still counts.
  bool IsTimedCoinDoublerActive() const { return GetTimedCoinDoublerTimeLeft() >= 0; }
  void StartTimedCoinDoubler();
  void EndTimedCoinDoubler();

  int timedCoinDoublerDuration() const { return _timedCoinDoublerDuration; }
  const CoinBonusRewards* coinBonusRewards() const { return _coinBonusRewards.get(); }
  /// The login rewards' days. Null in a scene that names none.
  const std::shared_ptr<DailyRewardsList>& dailyRewards() const { return _dailyRewards; }

 private:
  static void WaitForLoginThenDownload();
  static void OnRewardsRecord(bool isOk, const PlayerDataRecord* record);

  /// Seconds.
  int _timedCoinDoublerDuration = 0;
  std::shared_ptr<CoinBonusRewards> _coinBonusRewards;
  std::shared_ptr<DailyRewardsList> _dailyRewards;
};

}  // namespace sv
