#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace sv {

class Image;
class Label;
class LocalizationVariable;
struct DailyReward;

/// One day of the daily popup's page. It shows one kind of reward, the first of weapon, cosmetic, coins and gems,
/// as a picture without its amount.
class DailyRewardDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  /// `index` is the row on the page, `day` the day's number. An empty reward leaves the pictures as they were.
  void SetReward(const DailyReward& reward, int index, int day, bool isClaimed);
  void SetIsToday(bool isToday);

 private:
  void ShowKind(bool weapon, bool cosmetic, bool coins, bool gems);

  Ref<Label> _dayText;
  /// The weapon's frame, holding its icon.
  Ref<Image> _weaponBG, _weaponImage;
  /// The cosmetic's frame is the icon's parent; the background is the item's own, where it has one.
  Ref<Image> _cosmeticBG, _cosmeticImage;
  Ref<Node> _coinContainer;
  /// Bigger piles further along the page.
  std::vector<Ref<Node>> _coinIcons;
  Ref<Node> _gemContainer;
  std::vector<Ref<Node>> _gemIcons;
  Ref<Image> _claimedSprite, _todaySprite;
  std::shared_ptr<LocalizationVariable> _dayVariable;
};

}  // namespace sv
