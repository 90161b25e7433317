#pragma once

#include <optional>

#include "core/tunables/references.h"
#include "ui/buttons/base_button.h"

namespace sv {

class GameLevel;
class LevelProgress;
class SimpleLevelSet;
class TextField;

/// Moves the campaign to the typed level, then reloads the scene. Every level on the ways to it is completed, the
/// level itself is unlocked and up next, and all else is forgotten, pending checkpoint rewards included. With
/// `withRewards` the levels that were not completed yet pay what their checkpoints and rows would: coins, weapons at
/// level 1, cosmetics and machines, the target's own too, but no gems; no progress or claim is marked.
class SetLevelButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

  /// The move without the reload. Gives the coins that the levels pay, which the caller adds; nothing for a level
  /// outside the set, which is refused with a warning and changes nothing.
  std::optional<int> MoveProgressTo(int target, const SimpleLevelSet& levels, LevelProgress& progress) const;

  Ref<TextField> inputField;
  bool withRewards = false;
  /// Not used.
  IntReference completionBonus;
  float coinRewardMultiplier = 2.5f;

 private:
  /// Grants the items and gives the coins.
  int PayLevel(const GameLevel& level) const;
};

}  // namespace sv
