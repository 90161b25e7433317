#pragma once

#include "economy/cosmetics/particle_skin.h"
#include "economy/cosmetics/pilot_skin.h"
#include "engine/content/asset.h"

namespace sv {

/// The catalogue of one type of cosmetic. It needs at least one default item.
class CosmeticList : public Asset {
 public:
  void OnLoaded() override;

  virtual CosmeticType type() const = 0;
  virtual std::vector<CosmeticItem*> GetItems() = 0;
  /// Null when there is none.
  CosmeticItem* FindItem(std::string_view id);
  /// The one that is worn until the player chooses: the last default.
  CosmeticItem* defaultItem();
};

class PilotSkinList : public CosmeticList {
 public:
  void Describe(Fields& fields) override;
  CosmeticType type() const override { return CosmeticType::Pilot; }
  std::vector<CosmeticItem*> GetItems() override;

  std::vector<PilotSkin> items;
  std::vector<std::string> defaultSuitAssetPaths;
};

class ParticleSkinList : public CosmeticList {
 public:
  void Describe(Fields& fields) override;
  CosmeticType type() const override { return CosmeticType::Particles; }
  std::vector<CosmeticItem*> GetItems() override;

  std::vector<ParticleSkin> items;
};

}  // namespace sv
