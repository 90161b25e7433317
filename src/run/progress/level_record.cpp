/*
 * Converts the campaign's progress between the save's text records and lists in memory. Loading
 * repairs as it goes: bad entries are dropped or replaced, and a missing list gets a default or is
 * derived from another one. That makes the order of loading matter, because unlocked levels may be
 * rebuilt from completed ones and claims from progress. The event's claims are written and deleted
 * apart from the rest. The summary for a save snapshot parses the snapshot's own text and leaves
 * the current save alone.
 */
#include "run/progress/level_record.h"

#include <set>

#include "core/json.h"
#include "core/save/save_controller.h"
#include "engine/prelude.h"
#include "run/levels/simple_level_set.h"
#include "ui/localization/localization_variable.h"

namespace sv {
namespace {

// No run comes near it, and claims are rebuilt one checkpoint at a time.
constexpr float MAX_PLAUSIBLE_PROGRESS = 100'000;

/// The entries of a list that `read` makes sense of. A bad one is logged, and dropped unless there is a `standIn`.
template <class T, class Read>
std::vector<T> ReadEntries(const std::optional<Json>& list, std::string_view key, Read read,
                           std::optional<T> standIn = std::nullopt) {
  std::vector<T> entries;
  if (!list) return entries;
  for (const Json& entry : *list) {
    std::optional<T> value = read(entry);
    if (!value) {
      Log::Warning("[LevelController] Bad entry in {}: {}", key, Dump(entry));
      value = standIn;
    }
    if (value) entries.push_back(*value);
  }
  return entries;
}

std::vector<int> LoadLevelNumbers(std::string_view key, const SimpleLevelSet& levels) {
  return ReadEntries<int>(LoadArray(key), key, [&](const Json& entry) {
    const std::optional<int> number = ValueAs<int>(entry);
    // Numbers outside the set are refused here, so later code can look up the graph's node for
    // each one.
    return number && levels.HasLevel(*number) ? number : std::nullopt;
  });
}

std::vector<int> LoadUnlockedLevels(const SimpleLevelSet& levels, const std::vector<int>& completedLevels) {
  // No record at all means a new player, who starts with level 1. A record that is there but
  // yields no usable level goes on to the rebuild below.
  if (SaveController::GetString(LevelRecord::UNLOCKED_LEVELS_KEY).empty()) return {1};
  std::vector<int> unlocked = LoadLevelNumbers(LevelRecord::UNLOCKED_LEVELS_KEY, levels);
  if (!unlocked.empty()) return unlocked;

  Log::Warning("[LevelController] Rebuilding {} from the completed levels.", LevelRecord::UNLOCKED_LEVELS_KEY);
  // The set removes duplicates and sorts, so after a rebuild the highest number counts as the last
  // unlocked. With 1 leading to 2 and 2 to 3, completed levels {1, 2} give {1, 2, 3}.
  std::set<int> earned = {1};
  for (int number : completedLevels)
    earned.insert(levels.GetNode(number).next.begin(), levels.GetNode(number).next.end());
  return {earned.begin(), earned.end()};
}

std::optional<float> ReadProgress(const Json& entry) {
  const std::optional<float> progress = ValueAs<float>(entry);
  // The comparison also fails for NaN, so that is refused like a value that is too large.
  return progress && std::abs(*progress) <= MAX_PLAUSIBLE_PROGRESS ? progress : std::nullopt;
}

std::vector<float> LoadProgress(const SimpleLevelSet& levels) {
  constexpr std::string_view KEY = LevelRecord::LEVEL_PROGRESS_KEY;
  std::vector<float> progress = ReadEntries<float>(LoadArray(KEY), KEY, ReadProgress, LevelRecord::NEVER_PLAYED);
  // Grows the list to one entry per level but never shortens it, so entries beyond the set's last
  // level are kept and saved again. Code that indexes by level number relies on this minimum
  // length.
  progress.resize(std::max(progress.size(), levels.levels.size()), LevelRecord::NEVER_PLAYED);
  return progress;
}

/// "3-0" is the first checkpoint of level 3.
std::optional<LevelCheckpointId> ReadClaim(const Json& entry, const SimpleLevelSet& levels) {
  const std::vector<std::string> halves = Split(ToText(entry), '-');
  if (halves.size() != 2) return std::nullopt;
  const std::optional<int> level = ParseNumber<int>(halves[0]), checkpoint = ParseNumber<int>(halves[1]);
  if (!level || !checkpoint || !levels.HasLevel(*level)) return std::nullopt;
  return LevelCheckpointId{*level, *checkpoint};
}

std::vector<LevelCheckpointId> LoadClaims(const SimpleLevelSet& levels, const std::vector<float>& progress) {
  constexpr std::string_view KEY = LevelRecord::CLAIMED_LEVEL_REWARDS_KEY;
  // A list that is present but empty is taken as it is; only an absent one leads to the rebuild.
  if (const std::optional<Json> list = LoadArray(KEY)) {
    return ReadEntries<LevelCheckpointId>(list, KEY, [&](const Json& entry) { return ReadClaim(entry, levels); });
  }
  // Without a record, every checkpoint that was passed counts as paid.
  std::vector<LevelCheckpointId> claims;
  for (int number = 1; number <= levels.GetLevelCount(); ++number) {
    // Progress 2.5 gives indexes 0 and 1, since 3 is more than 2.5. Never played, -1, gives none.
    for (int index = 0; index + 1 <= progress[number - 1]; ++index) claims.push_back({number, index});
  }
  return claims;
}

/// A snapshot keeps each record as the text of its "value".
Json ListInSnapshot(const Json& snapshot, std::string_view key) {
  const Json* record = FindMember(snapshot, key);
  const std::optional<std::string> text = record ? Member<std::string>(*record, "value") : std::nullopt;
  // A missing record, a missing value and text that does not parse all end as an empty array, so
  // the caller needs no separate checks.
  return (text ? ParseArray(*text, key) : std::nullopt).value_or(Json::array());
}

void Store(std::string_view key, const Json& list) {
  SaveController::SetString(key, Dump(list), SaveLocation::LocalAndCloud);
}

}  // namespace

LevelRecord LevelRecord::Load(const SimpleLevelSet& levels) {
  LevelRecord record;
  // Completed levels come before unlocked ones and progress before claims, because each second
  // step may fall back on the first.
  record.completedLevels = LoadLevelNumbers(COMPLETED_LEVELS_KEY, levels);
  record.unlockedLevels = LoadUnlockedLevels(levels, record.completedLevels);
  record.levelProgress = LoadProgress(levels);
  record.claimedLevelRewards = LoadClaims(levels, record.levelProgress);
  record.claimedEventLevelRewards =
      ReadEntries<int>(LoadArray(CLAIMED_EVENT_LEVEL_REWARDS_KEY), CLAIMED_EVENT_LEVEL_REWARDS_KEY, ValueAs<int>);
  return record;
}

std::vector<int> LevelRecord::GetSavedUnlockedLevels() {
  std::vector<int> unlocked = ReadEntries<int>(LoadArray(UNLOCKED_LEVELS_KEY), UNLOCKED_LEVELS_KEY, ValueAs<int>);
  return unlocked.empty() ? std::vector<int>{1} : unlocked;
}

std::vector<float> LevelRecord::GetSavedLevelProgress() {
  return ReadEntries<float>(LoadArray(LEVEL_PROGRESS_KEY), LEVEL_PROGRESS_KEY, ReadProgress);
}

void LevelRecord::Save() const {
  Json progress = Json::array();
  // Whole values, -1 among them, are written as integers and only the others as short decimals.
  for (float best : levelProgress) progress.push_back(best == ToInt(best) ? Json(ToInt(best)) : ShortNumber(best));
  Json claims = Json::array();
  for (const auto& [level, checkpoint] : claimedLevelRewards) claims.push_back(fmt::format("{}-{}", level, checkpoint));

  Store(UNLOCKED_LEVELS_KEY, unlockedLevels);
  Store(COMPLETED_LEVELS_KEY, completedLevels);
  Store(LEVEL_PROGRESS_KEY, progress);
  Store(CLAIMED_LEVEL_REWARDS_KEY, claims);
}

void LevelRecord::SaveEventClaims() const { Store(CLAIMED_EVENT_LEVEL_REWARDS_KEY, claimedEventLevelRewards); }

void LevelRecord::DeleteEventClaims() { SaveController::DeleteKey(CLAIMED_EVENT_LEVEL_REWARDS_KEY); }

void LevelRecord::UpdateLevelSaveSummaryVariables(const Json& node, LocalizationVariable& levelLocVariable,
                                                  LocalizationVariable& checkpointLocVariable) {
  int level = 0;
  for (const Json& entry : ListInSnapshot(node, UNLOCKED_LEVELS_KEY)) {
    // Takes the highest number, not the last in the list. Unlocked [1, 3, 2] with progress [4,
    // 2.5, 1.7] shows level 3 and checkpoint 1.
    level = std::max(level, ValueAs<int>(entry).value_or(0));
  }
  const Json progress = ListInSnapshot(node, LEVEL_PROGRESS_KEY);
  const bool hasProgress = level > 0 && level <= std::ssize(progress);
  const float best = hasProgress ? ReadProgress(progress[level - 1]).value_or(0) : 0;

  // With nothing readable in the snapshot, the summary shows level 1 and checkpoint 0.
  levelLocVariable.SetValue(std::to_string(std::max(level, 1)));
  checkpointLocVariable.SetValue(std::to_string(std::max(FloorToInt(best), 0)));
}

}  // namespace sv
