#pragma once

#include <string>
#include <vector>

#include "economy/cosmetics/cosmetic_type.h"
#include "engine/scene/component.h"

namespace sv {

class CosmeticAdDisplay;
class CosmeticItemDisplay;
class RectTransform;

/// The owned cosmetics of one type as a grid of slots, the worn one highlighted, with the page's free offer after them
/// until it is taken. It follows every change of the cosmetics while it is enabled.
class CosmeticListDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Gives the page's free item, `adCosmeticID`; it is not worn.
  void UnlockAdCosmetic();
  void SetupItems();

  CosmeticType type = CosmeticType::Pilot;
  /// May be empty: no offer then.
  std::string adCosmeticID;

 private:
  Ref<CosmeticItemDisplay> _slotTemplate;
  Ref<RectTransform> _container;
  Ref<CosmeticAdDisplay> _adButton;
  bool _didGiveAdCosmetic = false;
  /// Reused in order, never destroyed.
  std::vector<Ref<CosmeticItemDisplay>> _itemDisplays;
  Ref<CosmeticItemDisplay> _currentEquippedDisplay;
};

}  // namespace sv
