#pragma once

#include <memory>

#include "ui/popups/base_popup.h"

namespace sv {

class CosmeticItem;
class Label;
class PowerDisplay;
class Shard;
class WeaponVariable;

/// Lists what a claim has just given, one card for each thing. It gives nothing itself.
class ItemsObtainedPopup : public BasePopup {
 public:
  /// Whatever is null or not above 0 gets no card.
  struct ObtainedList {
    std::shared_ptr<WeaponVariable> weapon;
    int weaponLevel = 0;
    int coins = 0;
    int gems = 0;
    int energy = 0;
    const CosmeticItem* cosmetic = nullptr;
    int maxEnergy = 0;
    /// Never shown.
    std::shared_ptr<Shard> shard;
  };

  void Describe(Fields& fields) override;
  void Show(const ObtainedList& obtained, std::function<void()> onClose = {});
  void Hide() { ClosePopup(); }

 private:
  struct Block {
    void Describe(Fields& fields);

    Ref<Node> container;
    Ref<Label> label;
    /// Only where the picture depends on the item.
    Ref<Image> icon;
    Ref<Image> background;
    /// The weapon's card only.
    Ref<PowerDisplay> power;
  };

  void ShowWeapon(const WeaponVariable* weapon, int level);
  void ShowCosmetic(const CosmeticItem* cosmetic);
  static void ShowAmount(const Block& block, int amount, std::string_view prefix, std::string_view suffix);
  void FitPanel();

  /// The cards that fit in `minWidth`; each one more adds `widthPerObject`.
  int _maxNumberObjects = 0;
  int _minWidth = 0;
  int _widthPerObject = 0;
  Block _weapon, _cosmetic, _coins, _gems, _energy, _maxEnergy;
};

}  // namespace sv
