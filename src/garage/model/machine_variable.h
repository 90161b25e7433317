#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "ui/localization/text_id.h"

namespace sv {

/// The template of a machine, the boulder's chassis: its slots, its art and its levels.
class MachineVariable : public Asset {
 public:
  /// A level only feeds the machine panel. In a run the boulder goes by the machine stats.
  struct UpgradeLevel {
    void Describe(Fields& fields);

    float massMultiplier = 1;
    float frictionMultiplier = 1;
    float torqueIntensityMultiplier = 1;
    float jumpForceUpMultiplier = 1;
    float jumpForceRightMultiplier = 1;
    float jumpCooldownDuration = 1;
    float coinPickupMultiplier = 1;
    float zombieDragMultiplier = 1;
    float zombieConnectedDamage = 25;
    float destructibleDamage = 0;
    float cannonDamageDuration = 0;
    /// Coins to reach this level from the one below.
    int price = 0;
  };

  void Describe(Fields& fields) override;
  void OnLoaded() override;

  std::string id() const { return assetName(); }
  int maxLevel() const { return static_cast<int>(upgrades.size()); }
  /// The row of a level, or the nearest one.
  const UpgradeLevel& GetUpgradeLevel(int level) const;

  TextId machineName;
  TextId description;
  /// Slot i sits at 360 / numSlots * i degrees.
  int numSlots = 3;
  /// How many slots start locked.
  int numAdSlots = 0;
  Sprite chassis;
  Sprite slotMask;
  Sprite slotOutline;
  /// Earned through level progress.
  bool isUnlockable = true;
  /// Row n - 1 is level n. Never empty.
  std::vector<UpgradeLevel> upgrades;
  /// Not authored: the machine list fills it in from the level set.
  int unlockLevel = 0;
};

}  // namespace sv
