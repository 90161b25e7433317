#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sv {

class Image;
class Label;
struct LootboxReward;
struct ScoreEntry;

/// One row of the leaderboard popup: a place, a name, a score and, on an event's board, what that place earns. The
/// player's own row is drawn in `playerColor`.
class LeaderboardPlayerDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Fills the row and shows it. `index` counts rows from 0 and picks the background; without a reward the rewards
  /// text is empty. The name is what a player typed, so it is drawn as it stands, tags and all.
  void SetInfo(const ScoreEntry& score, int index, const LootboxReward* reward);

  /// "<sprite=0>" and the coins, then the gems on a line of their own; empty for a bundle of neither.
  static std::string RewardText(const LootboxReward& reward);

 private:
  Ref<Image> bg;
  Sprite evenBgSprite, oddBgSprite;
  Color playerColor;
  Ref<Label> placeText, playerNameText, scoreText, rewardsText;
};

}  // namespace sv
