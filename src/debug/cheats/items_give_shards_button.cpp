/*
 * Reads a count from the text field, draws that many random shards and opens the lootbox popup
 * with them. A tap without a usable number ends before the draw.
 */
#include "debug/cheats/items_give_shards_button.h"

#include "debug/menu/debug_input.h"
#include "economy/chest/lootbox_popup.h"
#include "economy/rewards/lootbox_reward.h"
#include "economy/shards/shard_helper.h"
#include "engine/prelude.h"
#include "engine/ui/controls/text_field.h"
#include "garage/model/inventory.h"

namespace sv {

SV_COMPONENT(GiveShardsButton);

namespace {

/// As many kinds as there are: the draw is not limited by kind.
constexpr int SHARD_TYPES = 1000;

}  // namespace

void GiveShardsButton::Describe(Fields& fields) {
  BaseButton::Describe(fields);
  fields("inputField", inputField);
}

void GiveShardsButton::OnClick() {
  BaseButton::OnClick();
  const std::optional<int> count = DebugInput::ReadWholeNumber(inputField.get(), "GiveShardsButton");
  if (!count) return;
  // Zero is refused as well as negative numbers, so the draw below can rely on a count of at least
  // 1.
  if (*count < 1) return Log::Warning("[GiveShardsButton] {} shards: give at least one. Nothing changed.", *count);
  Log::Info("Shards Before: \n{}", Inventory::activeInventory().DebugAllShards());
  // The popup takes a reward rather than loose shards, so the draw is wrapped in one. Typing 5
  // asks for 5 shards out of up to SHARD_TYPES kinds.
  const LootboxReward reward =
      LootboxReward::CreateShardReward(ShardHelper::GetRandomShards(*count, SHARD_TYPES, true));
  LootboxPopup::ShowPopup(reward, LootboxPopup::Rarity::Basic, "shards_cheat", {}, {}, {}, "Cheat Shard");
}

}  // namespace sv
