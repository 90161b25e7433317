/*
 * Builds the analytics event for a finished run by joining the caller's report with what the
 * level, cosmetic, weapon and inventory singletons hold at that moment. A check for missing
 * singletons comes first, because the helpers after it dereference them without a test. The run's
 * counters are then copied into one struct, the fixed entries are written from it, and the weapon
 * entries and the last two report values are added. Nothing is kept between calls, so the event
 * must be built while the controllers still describe the run that ended.
 */
#include "services/analytics/level_complete_payload.h"

#include "core/save/save_controller.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/cosmetics/particle_skin.h"
#include "economy/cosmetics/pilot_skin.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "gamedata/backend/time_helper.h"
#include "garage/model/inventory.h"
#include "run/course/level_manager.h"
#include "run/level_controller.h"
#include "run/levels/level_goal.h"
#include "run/levels/simple_level_set.h"
#include "services/analytics/scarvale_analytics_tracker.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

/// Leaves room for kinds to come.
constexpr int WEAPON_KINDS_TO_REPORT = 30;

/// How the run went.
struct RunCounters {
  /// Nothing without a level manager.
  std::optional<LevelGoal> goal;
  // Stays 0 without a level manager, so a reader has to look at the goal to tell that from a run
  // with no progress.
  float goalProgress = 0;
  float distanceProgress = 0;
  int jumps = 0;
  bool isChallenge = false;
  bool hasContinued = false;
  float averageFps = 0;
  bool isRacing = false;
  bool collectedLevelChest = false;
  float gameProgress = 0;
};

// Needs a live level controller, which FindMissingRecord has to confirm first. The level manager
// may be absent, and then just the goal and its progress are left out.
RunCounters ReadRunCounters() {
  const LevelController& levels = *LevelController::instance();
  const LevelManager* level = levels.GetSpawnedLevelManager();
  float goalProgress = 0;
  if (level) {
    // Pairs what the controller counted during the run with the targets set on the level. All four
    // pairs are filled in whatever the goal is, and GetProgress is given the goal to go by.
    const GoalCounts counts{.destroyedDamage = levels.destroyedDamage,
                            .damageGoal = level->damageGoal,
                            .killedZombies = levels.killedZombies,
                            .killGoal = level->killGoal,
                            .coinsCollected = levels.coinsCollected,
                            .coinGoal = level->coinGoal,
                            .cargoPickedUp = level->CountCargoPickup(),
                            .numCargoPickup = level->numCargoPickup};
    goalProgress = LevelGoalExtensions::GetProgress(level->goal, counts);
  }
  // Designated initialisers must follow the order of the fields in RunCounters, so a new field
  // needs the same place in both.
  return {.goal = level ? std::optional(level->goal) : std::nullopt,
          .goalProgress = goalProgress,
          .distanceProgress = levels.ComputeAbsoluteLevelCompletionProgress(),
          .jumps = levels.jumpsThisLevel,
          .isChallenge = levels.isChallenge,
          .hasContinued = levels.hasContinued(),
          .averageFps = levels.lastGameAverageFPS(),
          .isRacing = levels.currentLevelRacing(),
          .collectedLevelChest = static_cast<bool>(levels.collectedLevelChest),
          .gameProgress = levels.currentGameProgress};
}

/// Empty when all are there. There is always an inventory.
std::string_view FindMissingRecord() {
  // Returns the name of the first record found missing, for the warning. A cosmetic loader whose
  // particles are not there yet counts as missing too.
  if (!LevelController::instance()) return "level controller";
  if (!CosmeticLoader::instance() || !CosmeticLoader::instance()->particles) return "cosmetic loader";
  if (!WeaponController::instance()) return "weapon controller";
  return {};
}

// Whole seconds between the stored start of the level and now. With no stored start the default is
// now itself, which gives 0; a start of 1000 and a present of 1090 give 90.
int MeasureDuration() {
  const int now = TimeHelper::GetSecondsEpoch();
  const int start = SaveController::GetInt(ScarvaleAnalyticsTracker::LEVEL_START_TIME_KEY, now);
  // Widening before the subtraction keeps an extreme stored value from overflowing int.
  const int duration = ToInt(int64_t{now} - start);
  Log::Info("GameLevelCompleted {}, startTime {} finish time {}", duration, start, now);
  return duration;
}

// The type goes in front because the two skin entries share this format: a type named Pilot with
// the id 3 would read "Pilot_3".
std::string NameOf(const CosmeticItem& item) { return fmt::format("{}_{}", EnumName(item.cosmeticType()), item.id); }

bool HasHiddenChest(int levelNumber) {
  const SimpleLevelSet& levels = LevelController::instance()->mainLevelSet();
  // HasLevel has to come first, so that a number outside the main set answers false without
  // reaching GetLevel. A level has a hidden chest when its first spawn names a chest key.
  return levels.HasLevel(levelNumber) && !levels.GetLevel(levelNumber).firstSpawn().levelChestKey.empty();
}

void AddWeapons(EventData& payload) {
  // Kinds are probed by index and gaps are skipped, so the loop needs no list of the weapons that
  // exist. A kind numbered 30 or above would go unreported until the constant is raised.
  for (int kind = 0; kind < WEAPON_KINDS_TO_REPORT; ++kind) {
    if (const auto weapon = WeaponController::GetWeapon(kind)) {
      // Lower case and underscores make the name usable as a key: "Rail Gun" is counted under
      // "n_rail_gun". Two kinds whose names end up alike would share a key, and the higher kind's
      // count would stand.
      const std::string name = ReplaceAll(ToLower(weapon->unlocalizedItemName), " ", "_");
      payload["n_" + name] = WeaponController::GetWeaponCountByWeaponIndex(kind);
    }
  }
  std::vector<std::string> names;
  for (const auto& weapon : Inventory::activeInventory().equippedWeapons()) {
    // Empty slots and cargo are passed over. The names go in as they are, without the lower-casing
    // used for the keys above.
    if (weapon && weapon->type() != WeaponType::Cargo) {
      names.push_back(WeaponController::GetWeapon(weapon->type())->unlocalizedItemName);
    }
  }
  // With nothing equipped the entry is left out altogether, not sent as an empty text.
  if (!names.empty()) payload["weapons_equipped"] = Join(names, ",");
}

}  // namespace

EventData LevelCompletePayload(const RunReport& run) {
  // Has to stay ahead of everything below, which uses the singletons unchecked.
  if (const std::string_view missing = FindMissingRecord(); !missing.empty()) {
    Log::Warning("Could not find {} data for filling level complete analytics event", missing);
    return {};
  }
  const RunCounters counters = ReadRunCounters();
  // A win outranks any loss reason, and a loss counts as "quit" when its reason is exactly that
  // text. The report holds views, so its texts are copied into strings that the event can own. The
  // replay entry compares with the last unlocked level as it stands now, so unlocking the next
  // level before this call would turn a first win into a replay. Milestone drops the fraction: a
  // progress of 2.9 is sent as 2.
  EventData payload = {
      {"result", run.isWin                  ? "win"
                 : run.lossReason == "quit" ? "quit"
                                            : "loss"},
      {"duration", MeasureDuration()},
      {"loss_reason", std::string(run.lossReason)},
      {"level_goal", std::string(counters.goal ? EnumName(*counters.goal) : "no_goal_found")},
      {"level_goal_progress", counters.goalProgress},
      {"level_distance_progress", counters.distanceProgress},
      {"level", run.levelNumber},
      {"jumps", counters.jumps},
      {"replay", run.levelNumber != LevelController::instance()->lastUnlockedLevelNumber()},
      {"challenge", counters.isChallenge},
      {"continue", counters.hasContinued},
      {"changed_hex", int{Inventory::activeInventory().didChangeBoulder}},
      {"fps", RoundToInt(counters.averageFps)},
      {"type", counters.isRacing ? "racing" : "regular"},
      {"pilotskin", NameOf(CosmeticLoader::instance()->pilotSkin())},
      {"particleSkin", NameOf(CosmeticLoader::instance()->particleSkin())},
      {"has_hidden_chest", int{HasHiddenChest(run.levelNumber)}},
      {"collected_hidden_chest", int{counters.collectedLevelChest}},
      {"milestone", FloorToInt(counters.gameProgress)},
      {"world_id", std::string(run.worldID)},
  };
  AddWeapons(payload);
  payload["hard_currency_spent"] = run.currencySpent;
  payload["continue_running_number"] = run.reviveCount;
  return payload;
}

}  // namespace sv
