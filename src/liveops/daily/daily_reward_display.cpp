/*
 * Fills one day's tile of the daily popup from a reward record. SetReward picks the one kind to
 * picture, sets its sprites or its pile of coins or gems, and lets ShowKind switch the four
 * containers so that the others disappear. It then resets the today mark and writes the claimed
 * mark and the day's texts. Parts that are not assigned are skipped, so a tile may lack some of
 * them.
 */
#include "liveops/daily/daily_reward_display.h"

#include "economy/cosmetics/cosmetic_item.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "liveops/daily/daily_rewards_list.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_COMPONENT(DailyRewardDisplay);

namespace {

void SetShown(Node* node, bool isShown) {
  if (node) node->SetActive(isShown);
}

// Takes a component and switches the node that owns it; the overload above takes the node itself.
template <class T>
void SetShown(const Ref<T>& part, bool isShown) {
  if (part) part->node().SetActive(isShown);
}

void ShowIconAt(const std::vector<Ref<Node>>& icons, int index) {
  if (icons.empty()) return;
  // Two rows share an icon, and rows past the end keep the last one. With three icons, rows 0 and
  // 1 give icon 0, rows 2 and 3 icon 1, and row 6 gives 3, clamped to 2.
  const int shown = Clamp<int>(index / 2, 0, static_cast<int>(icons.size()) - 1);
  for (size_t i = 0; i < icons.size(); ++i) {
    if (icons[i]) icons[i]->SetActive(static_cast<int>(i) == shown);
  }
}

}  // namespace

void DailyRewardDisplay::Describe(Fields& fields) {
  fields("dayText", _dayText);
  fields("weaponBG", _weaponBG);
  fields("weaponImage", _weaponImage);
  fields("cosmeticBG", _cosmeticBG);
  fields("cosmeticImage", _cosmeticImage);
  fields("coinContainer", _coinContainer);
  fields("coinIcons", _coinIcons);
  fields("gemContainer", _gemContainer);
  fields("gemIcons", _gemIcons);
  fields("claimedSprite", _claimedSprite);
  fields("todaySprite", _todaySprite);
  fields("dayVariable", _dayVariable);
}

void DailyRewardDisplay::ShowKind(bool weapon, bool cosmetic, bool coins, bool gems) {
  SetShown(_weaponBG, weapon);
  // The switch is on the icon's parent, so the whole frame goes with it.
  SetShown(_cosmeticImage ? _cosmeticImage->node().parent() : nullptr, cosmetic);
  SetShown(_coinContainer.get(), coins);
  SetShown(_gemContainer.get(), gems);
}

void DailyRewardDisplay::SetReward(const DailyReward& reward, int index, int day, bool isClaimed) {
  // Stays null when the loader is absent or does not know the item. The choice below then moves
  // on: such a reward with 50 coins shows coins.
  const CosmeticItem* cosmetic = nullptr;
  if (const auto gift = reward.GetCosmeticReward()) {
    if (const Ref<CosmeticLoader> loader = CosmeticLoader::instance())
      cosmetic = loader->GetCosmeticItem(gift->type, gift->id);
  }
  if (reward.weapon) {
    if (_weaponBG) _weaponBG->SetSprite(reward.weapon->GetInventoryContainer(1));
    if (_weaponImage) _weaponImage->SetSprite(reward.weapon->GetInventoryIcon(1));
    ShowKind(true, false, false, false);
  } else if (cosmetic) {
    if (_cosmeticImage) _cosmeticImage->SetSprite(cosmetic->icon());
    if (_cosmeticBG) {
      const Sprite background = cosmetic->iconBG();
      // A tile can be filled more than once, so the image is disabled for an item without a
      // background; an earlier item's sprite would otherwise stay visible.
      _cosmeticBG->SetEnabled(static_cast<bool>(background));
      if (background) _cosmeticBG->SetSprite(background);
    }
    ShowKind(false, true, false, false);
  } else if (reward.coinReward > 0) {
    ShowIconAt(_coinIcons, index);
    ShowKind(false, false, true, false);
  } else if (reward.gemReward > 0) {
    ShowIconAt(_gemIcons, index);
    ShowKind(false, false, false, true);
  }
  // Clears the mark at each fill, so a caller that wants it must call SetIsToday(true) after
  // SetReward. This and the lines below also run for an empty reward.
  SetIsToday(false);
  SetShown(_claimedSprite, isClaimed);
  if (_dayVariable) _dayVariable->SetValue(std::to_string(day));
  if (_dayText) _dayText->SetText(SVLocalization::GetTranslation("DAILY_REWARD_DAY"));
}

void DailyRewardDisplay::SetIsToday(bool isToday) { SetShown(_todaySprite, isToday); }

}  // namespace sv
