#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_fwd.h"
#include "economy/rewards/lootbox_reward.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "gamedata/backend/time_helper.h"

namespace sv {

/// One timed event: the server's settings of a cycle, built from the catalog entry's custom data or from the record
/// that the events controller keeps in the save, plus what only the device knows, the progress reached in the event
/// level and the final rank. Two records describe the same cycle when their `id` and `startDate` are equal.
class EventInfo {
 public:
  /// In the folder that the event package is unpacked into.
  static constexpr std::string_view EVENT_IMAGE_FILE = "eventimage.png";
  static constexpr int OPEN_END_RANK = INT_MAX;

  /// Every value other than `Daily` repeats weekly.
  enum class ResetInterval { Daily = 0, Weekly = 1 };

  /// A place earns it when `startRank` <= place <= `endRank`. The bundle holds coins and gems only.
  struct EventReward {
    int startRank = -1;
    int endRank = -1;
    LootboxReward reward;
  };

  struct EventLocalization {
    std::string languageCode;
    std::string name;
    std::string description;
  };

  EventInfo() = default;
  /// From the saved form. Whatever is missing reads as 0, false or empty; nothing throws.
  explicit EventInfo(const Json& node);
  /// From the catalog entry's custom data, with the cycle's start computed from the server time. While the debug
  /// menu's force-end preference holds 1 the event reads as inactive. Throws
  /// `std::runtime_error` naming the first required key that is missing or mistyped.
  static EventInfo FromCatalogEntry(const Json& customData);

  /// The saved form.
  Json ToJSONNode() const;

  float eventProgress() const { return _eventProgress; }
  /// Raises `EventLocalInfoChanged`, also for the same value.
  void SetEventProgress(float progress);
  /// Only a rank of 0 or more is kept.
  void SetEndEventRank(int rank);
  /// The first reward, in the server's order, whose range holds the place; null when none does. It is this record's
  /// own bundle.
  const LootboxReward* GetRankReward(int place) const;
  /// The picture in the event package, decoded anew at every call; empty when the file is missing.
  Sprite LoadEventSprite() const;
  bool CanShowEvent() const;
  /// By the exact language code; the default name or description when none matches.
  std::string GetLocalizedName(std::string_view languageCode) const;
  std::string GetLocalizedDescription(std::string_view languageCode) const;
  /// Takes over the progress of `info`, without raising `EventLocalInfoChanged`.
  void CopyLocalDataFromInfo(const EventInfo* info);
  /// Whether both describe the same cycle of the same event.
  bool IsSameCycle(const EventInfo& other) const { return id == other.id && startDate == other.startDate; }

  std::string id;
  bool isActive = false;
  int minBuildNumber = 0;
  std::string eventName;
  std::string eventDescription;
  /// Nothing when the server gave no translations.
  std::optional<std::vector<EventLocalization>> localization;
  /// Of the event level's generated course.
  int seed = 0;
  /// Of the event level in the event level set.
  std::string levelName;
  std::string leaderboardKey;
  /// Epoch seconds of the current cycle's start; 0 when not set.
  int startDate = 0;
  int startingCoins = 0;
  std::string startingMachine;
  /// Weapon template indexes, one weapon each in a fresh event inventory.
  std::vector<int> startingWeapons;
  int startingEnergy = 0;
  int maxEnergy = 0;
  /// Seconds between two gains.
  int energyGainDuration = 0;
  int energyGainAmount = 0;
  /// -1 until the backend has reported it.
  int endEventRank = -1;
  ResetInterval resetInterval = ResetInterval::Daily;
  /// Sunday 0 to Saturday 6.
  int resetDayOfWeek = 5;
  /// Seconds after midnight UTC.
  int resetTimeOfDay = 0;
  std::vector<EventReward> rewards;

  /// After every write of the progress.
  Event<> EventLocalInfoChanged;

 private:
  /// The start of the cycle that holds `serverTime`. Between midnight and the reset time that is later than it.
  DateTime ComputeCurrentEventStartDate(DateTime serverTime) const;

  float _eventProgress = 0;
};

}  // namespace sv
