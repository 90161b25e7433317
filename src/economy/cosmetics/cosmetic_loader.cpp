/*
 * Keeps which cosmetics the player owns and wears, and stores them as ids in one saved record.
 * Load turns the ids back into pointers into the list assets, so owning an item is a matter of
 * comparing pointers, and the lists must be there first. Equip and AddCosmetic change that state,
 * then save it and raise EventCosmeticChange, on which each CosmeticChanger dresses its object
 * again. Both kinds of cosmetic share one owned list and are sorted apart by their class when
 * read.
 */
#include "economy/cosmetics/cosmetic_loader.h"

#include "core/helpers/lists.h"
#include "core/json.h"
#include "core/save/save_controller.h"
#include "economy/cosmetics/cosmetic_list.h"
#include "economy/rewards/reward.h"
#include "engine/prelude.h"
#include "liveops/daily/daily_rewards_list.h"

namespace sv {
namespace {

template <class Skin>
std::vector<Skin*> OfKind(const std::vector<CosmeticItem*>& items) {
  std::vector<Skin*> skins;
  for (CosmeticItem* item : items) {
    // The cast gives null for the other kind, which is left out; the rest keep the order in which
    // they were gained.
    if (auto* skin = dynamic_cast<Skin*>(item)) skins.push_back(skin);
  }
  return skins;
}

template <class Skin>
Json IdsOf(const std::vector<Skin*>& skins) {
  Json ids = Json::array();
  for (const Skin* skin : skins) ids.push_back(skin->id);
  return ids;
}

/// The daily rewards' cosmetics are checked once a launch.
struct CosmeticValidation : Object {
  bool isValidated = false;
};

}  // namespace

SV_COMPONENT(CosmeticLoader);

Ref<CosmeticLoader> CosmeticLoader::instance() { return Global<Ref<CosmeticLoader>>(); }

void CosmeticLoader::Describe(Fields& fields) {
  fields("pilots", pilots);
  fields("particles", particles);
  fields("dailyRewards", dailyRewards);
}

void CosmeticLoader::OnCreate() {
  // The loader created last becomes the instance.
  Global<Ref<CosmeticLoader>>() = this;
  Load();
}

void CosmeticLoader::Start() {
  // A reference to the global flag, so that setting it below also holds for loaders created later.
  bool& isValidated = Global<CosmeticValidation>().isValidated;
  if (isValidated) return;
  if (dailyRewards) {
    for (const auto* days : {&dailyRewards->oneTimeRewards, &dailyRewards->repeatingRewards}) {
      for (const DailyReward& day : *days) ValidateCosmetic(day.cosmetic);
    }
  }
  isValidated = true;
}

void CosmeticLoader::Load() {
  const std::optional<Json> saved = LoadObject(COSMETICS_KEY);
  const Json record = saved.value_or(Json::object());
  // Without this, a second Load would list every saved item twice, as LoadOwned adds saved ids
  // without looking for duplicates.
  _ownedItems.clear();
  LoadOwned(*pilots, record, "pilots");
  LoadOwned(*particles, record, "particles");
  // The cast relies on LoadEquipped returning an item of the list's own type, and on PilotSkinList
  // holding nothing but PilotSkin items. The same goes for the particles.
  _pilotSkin = &static_cast<PilotSkin&>(LoadEquipped(*pilots, record, "pilotSkin"));
  _particleSkin = &static_cast<ParticleSkin&>(LoadEquipped(*particles, record, "particleSkin"));
  // Comes last because Save reads both equipped skins. An existing record isn't rewritten here,
  // even if some of its ids were unknown.
  if (!saved) Save();
}

void CosmeticLoader::LoadOwned(CosmeticList& list, const Json& record, std::string_view member) {
  if (const Json* ids = FindMember(record, member); ids && !ids->is_array()) {
    Log::Warning("[CosmeticLoader] \"{}\" of {} is no list.", member, COSMETICS_KEY);
  }
  // Saved ids come first; one that the list doesn't know is logged and skipped.
  for (const Json& id : ListMember(record, member)) {
    if (CosmeticItem* item = GetCosmeticItem(list.type(), ToText(id))) _ownedItems.push_back(item);
  }
  // Adds the defaults that the record lacks, so a default that joins the list later is owned by
  // existing players too. With "a" saved and "a" and "b" as defaults, the result is "a", "b".
  for (CosmeticItem* item : list.GetItems()) {
    if (item->isDefault && !Holds(_ownedItems, item)) _ownedItems.push_back(item);
  }
}

CosmeticItem& CosmeticLoader::LoadEquipped(CosmeticList& list, const Json& record, std::string_view member) const {
  const Json* id = FindMember(record, member);
  CosmeticItem* item = id ? GetCosmeticItem(list.type(), ToText(*id)) : nullptr;
  // A missing or unknown id falls back to the default, which CosmeticList::OnLoaded has made sure
  // of.
  return item ? *item : *list.defaultItem();
}

void CosmeticLoader::Save() const {
  const Json record = {{"pilots", IdsOf(ownedPilotSkins())},
                       {"pilotSkin", _pilotSkin->id},
                       {"particles", IdsOf(ownedParticleSkins())},
                       {"particleSkin", _particleSkin->id}};
  SaveController::SetString(COSMETICS_KEY, Dump(record), SaveLocation::LocalAndCloud);
}

std::array<CosmeticList*, 2> CosmeticLoader::lists() const { return {pilots.get(), particles.get()}; }

CosmeticItem* CosmeticLoader::FindItem(CosmeticType type, std::string_view id) const {
  for (CosmeticList* list : lists()) {
    if (list->type() == type) return list->FindItem(id);
  }
  return nullptr;
}

// Logs a failed lookup, where FindItem stays silent; IsValidID uses the silent one, so that its
// caller can log its own message.
CosmeticItem* CosmeticLoader::GetCosmeticItem(CosmeticType type, std::string_view id) const {
  CosmeticItem* item = FindItem(type, id);
  if (!item) Log::Error("Could not find: {} in {}", id, EnumName(type));
  return item;
}

bool CosmeticLoader::IsValidID(CosmeticType type, std::string_view id) const { return FindItem(type, id) != nullptr; }

void CosmeticLoader::ValidateCosmetic(const CosmeticReward& reward) const {
  // An empty id stands for a day without a cosmetic and isn't an error.
  if (!reward.id.empty() && !IsValidID(reward.type, reward.id))
    Log::Error("[CosmeticLoader] Invalid ID: {}", reward.id);
}

void CosmeticLoader::Equip(CosmeticItem& item) {
  // The item's class decides which slot it takes, so equipping a trail leaves the pilot as it was.
  if (auto* trail = dynamic_cast<ParticleSkin*>(&item)) _particleSkin = trail;
  if (auto* pilot = dynamic_cast<PilotSkin*>(&item)) _pilotSkin = pilot;
  Log::Info("[CosmeticLoader] Equipped: {}", item.id);
  // Raised after the slot is set, so listeners that ask for the equipped skin get the new one.
  EventCosmeticChange.Raise();
  Save();
}

std::vector<PilotSkin*> CosmeticLoader::ownedPilotSkins() const { return OfKind<PilotSkin>(_ownedItems); }

std::vector<ParticleSkin*> CosmeticLoader::ownedParticleSkins() const { return OfKind<ParticleSkin>(_ownedItems); }

bool CosmeticLoader::IsOwned(CosmeticType type, std::string_view id) const {
  // An unknown id is logged and gives null, which the owned list never holds, so the answer is
  // false.
  return Holds(_ownedItems, GetCosmeticItem(type, id));
}

bool CosmeticLoader::HasNonDefaultItems() const { return !std::ranges::all_of(_ownedItems, &CosmeticItem::isDefault); }

bool CosmeticLoader::HasNewCosmetics() const { return std::ranges::any_of(_ownedItems, &CosmeticItem::isNew); }

void CosmeticLoader::SetAllCosmeticsNotNew() {
  for (CosmeticItem* item : _ownedItems) item->SetNotNew();
}

CosmeticItem* CosmeticLoader::AddCosmetic(CosmeticType type, std::string_view id) {
  CosmeticItem* item = GetCosmeticItem(type, id);
  return item ? &AddCosmetic(*item) : nullptr;
}

CosmeticItem& CosmeticLoader::AddCosmetic(CosmeticItem& item) {
  // Comes before the test for ownership, so an item that is granted again is marked as new again,
  // though it is neither stored twice nor saved. Load doesn't mark items, so restored ones don't
  // count as new.
  item.SetNew();
  if (Holds(_ownedItems, &item)) return item;
  _ownedItems.push_back(&item);
  Save();
  EventCosmeticChange.Raise();
  return item;
}

}  // namespace sv
