#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/json_fwd.h"
#include "economy/cosmetics/cosmetic_type.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace sv {

class CosmeticItem;
class CosmeticList;
class DailyRewardsList;
class ParticleSkin;
class ParticleSkinList;
class PilotSkin;
class PilotSkinList;
struct CosmeticReward;

/// The cosmetics that the player owns and wears. The defaults are always owned, and something is always worn.
class CosmeticLoader : public Component {
 public:
  /// After the controllers' pass, which may wipe the save, and before whatever wears a cosmetic.
  static constexpr int ORDER = -50;
  static constexpr std::string_view COSMETICS_KEY = "COSMETICS";
  static constexpr std::string_view ROOT_RESOURCES_PATH = "Cosmetics/";
  static constexpr std::string_view GOLD_SKIN_ID = "golden";

  /// Empty in a scene that has none.
  static Ref<CosmeticLoader> instance();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Start() override;

  std::array<CosmeticList*, 2> lists() const;
  /// An id that no list holds is logged and gives null.
  CosmeticItem* GetCosmeticItem(CosmeticType type, std::string_view id) const;
  bool IsValidID(CosmeticType type, std::string_view id) const;
  /// Logs a reward whose id no list holds.
  void ValidateCosmetic(const CosmeticReward& reward) const;

  PilotSkin& pilotSkin() const { return *_pilotSkin; }
  ParticleSkin& particleSkin() const { return *_particleSkin; }
  /// It need not be owned.
  void Equip(CosmeticItem& item);

  /// In the order they were gained.
  std::vector<PilotSkin*> ownedPilotSkins() const;
  std::vector<ParticleSkin*> ownedParticleSkins() const;
  std::vector<CosmeticItem*> ownedChassisSkins() const { return {}; }
  bool IsOwned(CosmeticType type, std::string_view id) const;
  bool HasNonDefaultItems() const;
  bool HasNewCosmetics() const;
  void SetAllCosmeticsNotNew();

  /// Gives the item, or null for an unknown id. It is always marked as new, even if it was owned.
  CosmeticItem* AddCosmetic(CosmeticType type, std::string_view id);
  CosmeticItem& AddCosmetic(CosmeticItem& item);

  /// After an item is gained or equipped.
  Event<> EventCosmeticChange;

  std::shared_ptr<PilotSkinList> pilots;
  std::shared_ptr<ParticleSkinList> particles;
  /// Only for the check, once a launch, that its cosmetics exist.
  std::shared_ptr<DailyRewardsList> dailyRewards;

 private:
  void Load();
  void LoadOwned(CosmeticList& list, const Json& record, std::string_view member);
  CosmeticItem& LoadEquipped(CosmeticList& list, const Json& record, std::string_view member) const;
  void Save() const;
  CosmeticItem* FindItem(CosmeticType type, std::string_view id) const;

  PilotSkin* _pilotSkin = nullptr;
  ParticleSkin* _particleSkin = nullptr;
  std::vector<CosmeticItem*> _ownedItems;
};

}  // namespace sv
