/*
 * Keeps a count for each booster type in memory and writes the whole record after each change.
 * Loading has to come before the first change, since saving writes every type and one that was not
 * loaded goes out as 0.
 */
#include "run/progress/stored_boosters.h"

#include "core/json.h"
#include "core/save/save_controller.h"
#include "engine/prelude.h"

namespace sv {
namespace {

constexpr std::string_view BOOSTERS_KEY = "BOOSTERS";

}  // namespace

void StoredBoosters::Load() {
  _numBoosters.clear();
  const std::optional<Json> record = LoadObject(BOOSTERS_KEY);
  if (!record) return;
  for (BoosterType type : TYPES) {
    const Json* entry = FindMember(*record, EnumName(type));
    if (!entry) continue;
    const std::optional<int> count = ValueAs<int>(*entry);
    if (!count) Log::Warning("[LevelController] Bad entry in {}: {}", BOOSTERS_KEY, Dump(*entry));
    // An unreadable count becomes 0 and leaves the other types' counts intact.
    _numBoosters[type] = count.value_or(0);
  }
}

void StoredBoosters::Save() const {
  Json record;
  for (BoosterType type : TYPES) record[EnumName(type)] = GetNumBoosters(type);
  SaveController::SetString(BOOSTERS_KEY, Dump(record), SaveLocation::LocalAndCloud);
}

int StoredBoosters::GetNumBoosters(BoosterType type) const {
  const auto found = _numBoosters.find(type);
  return found == _numBoosters.end() ? 0 : found->second;
}

void StoredBoosters::AddBooster(BoosterType type) {
  _numBoosters[type] = SaturatingAdd(GetNumBoosters(type), 1);
  Save();
}

bool StoredBoosters::TakeBooster(BoosterType type) {
  // Besides keeping the count from going negative, this ensures that the entry decremented below
  // exists.
  if (GetNumBoosters(type) <= 0) return false;
  --_numBoosters[type];
  Save();
  return true;
}

}  // namespace sv
