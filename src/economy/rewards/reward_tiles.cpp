/*
 * Turns a bundle into a row of popup tiles and builds the animation that reveals them. `Make`
 * walks the bundle and asks the caller's spawner for a copy of the matching template, then fills
 * its pictures and texts by child path. The spawner owns the record of tiles; `AppendReveal` later
 * takes their transforms as a list, so the order of spawning is the order of reveal. No state is
 * kept between calls.
 */
#include "economy/rewards/reward_tiles.h"

#include <algorithm>

#include "core/helpers/number_format.h"
#include "economy/cosmetics/cosmetic_item.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/rewards/lootbox_reward.h"
#include "economy/shards/shard.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "ui/screens/ui_controller.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

// A missing node or image is passed over, so a template may leave out parts. Without `color` the
// image keeps the tint that the template gave it.
void SetImage(Node& node, std::string_view path, const Sprite& sprite, std::optional<Color> color = std::nullopt) {
  if (Node* found = node.Find(path)) {
    if (Image* image = found->GetComponent<Image>()) {
      image->SetSprite(sprite);
      if (color) image->SetColor(*color);
    }
  }
}

}  // namespace

// Each comparison adds 0 or 1: two weapons, 50 coins, no gems and an energy of -5 make 4. Energy
// is tested against 0 rather than above it, because `Make` shows a tile for a negative amount too.
// Null shard stacks are counted here although `Make` skips them.
int RewardTiles::Count(const LootboxReward& reward) {
  return static_cast<int>(reward.weapons.size() + reward.cosmetics.size() + reward.shards.size()) +
         (reward.coinReward > 0) + (reward.gemReward > 0) + (reward.energyReward != 0);
}

void RewardTiles::SetLabel(Node& node, std::string_view path, const std::string& text) {
  if (Node* found = node.Find(path)) {
    // Inactive labels are searched too, so a text can be set before its tile is shown.
    if (Label* label = found->GetComponentInChildren<Label>(Include::Inactive)) label->SetText(text);
  }
}

std::string RewardTiles::EnergyText(int amount) { return "+<sprite=0>" + std::to_string(amount); }

void RewardTiles::Make(const LootboxReward& reward, const Templates& templates, const Spawner& spawn) {
  const auto ui = UIController::instance();
  if (templates.weapon) {
    for (const WeaponReward& each : reward.weapons) {
      const auto weapon = WeaponController::GetWeapon(each.weaponIndex);
      // Checked before `spawn`, so that an unknown weapon leaves no empty tile in the row.
      if (!weapon) continue;
      Node& shown = spawn(templates.weapon, TileType::Weapon);
      const std::optional<Color> tint =
          ui ? std::optional(ui->GetTierColor(weapon->GetTierFromLevel(each.starRating()))) : std::nullopt;
      SetImage(shown, "Container/WeaponContainer/Icon", weapon->GetInventoryIcon(1));
      SetImage(shown, "Container/WeaponContainer/Container", weapon->GetInventoryContainer(1), tint);
      SetLabel(shown, "Container/WeaponContainer/Text", weapon->itemName());
    }
  }
  if (templates.cosmetic && CosmeticLoader::instance()) {
    for (const CosmeticReward& each : reward.cosmetics) {
      const auto item = CosmeticLoader::instance()->GetCosmeticItem(each.type, each.id);
      if (!item) continue;
      Node& shown = spawn(templates.cosmetic, TileType::Cosmetic);
      SetImage(shown, "Container/Icon", item->icon());
      SetLabel(shown, "Container/Text", item->name());
    }
  }
  if (templates.shard) {
    for (const auto& shard : reward.shards) {
      if (!shard) continue;
      Node& shown = spawn(templates.shard, TileType::Shard);
      SetImage(shown, "Container/WeaponContainer/Icon", shard->shardable()->shardSprite());
      SetLabel(shown, "Container/Text", shard->shardable()->shardName());
      SetLabel(shown, "Container/QuantityText", std::to_string(shard->numShards()) + "x");
    }
  }
  if (templates.coins && reward.coinReward > 0) {
    SetLabel(spawn(templates.coins, TileType::Coins), "Container/Text", ToCommaString(reward.coinReward));
  }
  if (templates.gems && reward.gemReward > 0) {
    SetLabel(spawn(templates.gems, TileType::Gems), "Container/Text", ToCommaString(reward.gemReward));
  }
  if (templates.energy && reward.energyReward != 0) {
    SetLabel(spawn(templates.energy, TileType::Energy), "Container/Text", EnergyText(reward.energyReward));
  }
}

Tweener RewardTiles::AppendReveal(Tweener sequence, const std::vector<Ref<RectTransform>>& tiles, float tileWidth,
                                  float viewWidth, RectTransform* row, float seconds, bool& scrolled,
                                  const Tweener& alongsideFirst) {
  // Keeps the division below from meeting a width of 0, as from a layout not yet measured.
  const float width = std::max(tileWidth, 1.0f);
  // A view of 350 with tiles of 100 fits 3, so the tile at index 3 is the first to move the row.
  // At least one always counts as fitting, however narrow the view.
  const int fit = std::max(1, FloorToInt(viewWidth / width));
  const float leftover = viewWidth - width * fit;
  float shift = 0;
  bool isFirst = true;
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]) continue;
    sequence = sequence.Append(Tweens::Scale(tiles[i]->node(), 1, seconds).SetEase(Ease::OutBack));
    // The flag is cleared at the first tile that exists, whether or not there is a tween to join,
    // so `alongsideFirst` can't end up beside a later one. The join must come after the append,
    // since it runs with the tween appended last.
    if (std::exchange(isFirst, false) && alongsideFirst.isActive()) sequence = sequence.Join(alongsideFirst);
    if (static_cast<int>(i) >= fit && row) {
      shift += static_cast<int>(i) == fit && leftover >= 0.5f ? leftover : width;
      // `shift` adds up over the tiles, because the move goes to a position and not by a distance.
      sequence = sequence.Join(UiTweens::AnchoredMoveX(row->node(), -shift, seconds));
      scrolled = true;
    }
  }
  return sequence;
}

}  // namespace sv
