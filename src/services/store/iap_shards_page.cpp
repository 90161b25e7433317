/*
 * Builds the store's tiles of shard packs and sells a bag of random shards for gems. Start makes
 * one copy of the pack template for each authored pack, and ShardPackDisplay fills it with a
 * title, an offer id and one tile per weapon. Buying the bag goes through a fixed order: check the
 * gems, draw the shards, charge, add them to the inventory, then show them. The shards are drawn
 * before the charge so that an empty draw costs nothing.
 */
#include "services/store/iap_shards_page.h"

#include "core/tunables/variables.h"
#include "economy/chest/lootbox_popup.h"
#include "economy/coins_controller.h"
#include "economy/rewards/lootbox_reward.h"
#include "economy/shards/shard.h"
#include "economy/shards/shard_helper.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "garage/model/inventory.h"
#include "services/store/iap_offer_button.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/generic_text_popup.h"
#include "ui/popups/popup_controller.h"
#include "weapons/model/weapon_variable.h"

namespace sv {

SV_COMPONENT(ShardPackDisplay);
SV_COMPONENT(IAPShardsPage);

void ShardPackDisplay::Describe(Fields& fields) {
  fields("titleText", titleText);
  fields("iapButton", iapButton);
  fields("shardContainer", shardContainer);
  fields("shardTemplate", shardTemplate);
}

void ShardPackDisplay::Setup(const TextId& title, const std::string& gameItemID,
                             const std::vector<std::shared_ptr<WeaponVariable>>& weapons,
                             const std::vector<int>& numShards) {
  // Follows the language, as the tiles are made once, when the store first opens.
  if (titleText) titleText->node().RequireComponent<LocalizedText>().SetIdentifier(title);
  if (iapButton) iapButton->gameItemID = gameItemID;
  // The title and the offer id are already set at this point, so a display without shard tiles
  // still names its pack and carries its offer.
  if (!shardTemplate || !shardContainer) return Log::Error("[ShardPackDisplay] {} has no shard tile.", gameItemID);
  for (size_t i = 0; i < weapons.size(); ++i) {
    if (!weapons[i]) {
      Log::Error("[ShardPackDisplay] {} names no weapon at {}.", gameItemID, i);
      continue;
    }
    // The first weapon uses the template itself and the others get copies of it, so three weapons
    // make two copies. A copy starts with what the first tile was given, which is why the icon and
    // the amount are set on each one.
    Node& tile = i == 0 ? *shardTemplate : Instantiate(*shardTemplate, {.parent = shardContainer.get()});
    if (Node* icon = tile.Find("WeaponBG/Container/Icon"))
      icon->RequireComponent<Image>().SetSprite(weapons[i]->GetInventoryIcon(1));
    if (Node* amount = tile.Find("Amount/Text")) {
      // Amounts are matched to weapons by index, and a missing one reads 0: three weapons with the
      // amounts 5 and 10 show 5, 10 and 0.
      amount->RequireComponent<Label>().SetText(std::to_string(i < numShards.size() ? numShards[i] : 0));
    }
  }
}

// Setup pairs the weapons and shards lists by position, so an entry added to or removed from one
// needs the same change in the other.
void IAPShardsPage::ShardPack::Describe(Fields& fields) {
  fields("title", title);
  fields("gameItemID", gameItemID);
  fields("weapons", weapons);
  fields("shards", shards);
}

void IAPShardsPage::Describe(Fields& fields) {
  IAPPopupPage::Describe(fields);
  fields("gemsPerShardPack", gemsPerShardPack);
  fields("shardsPerRandomPack", shardsPerRandomPack);
  fields("randomShardText", randomShardText);
  fields("randomShardGemCost", randomShardGemCost);
  fields("gemCostPrefix", gemCostPrefix);
  fields("spawnShardPacks", spawnShardPacks);
  fields("packTemplate", packTemplate);
  fields("container", container);
  fields("packs", packs);
  fields.Action("BuyRandomShardPack", [this] { BuyRandomShardPack(); });
}

void IAPShardsPage::Start() {
  if (spawnShardPacks && packTemplate && container) {
    for (const ShardPack& pack : packs) {
      ShardPackDisplay& display = Instantiate(*packTemplate, {.parent = container.get()});
      display.Setup(pack.title, pack.gameItemID, pack.weapons, pack.shards);
      // Activated only after Setup, so a copy of an inactive template appears already filled.
      display.node().SetActive(true);
    }
  }
  // A missing variable shows as 0 here, whereas BuyRandomShardPack refuses to sell without it. The
  // labels are written once, and the purchase reads the values again at each press.
  const int cost = gemsPerShardPack ? gemsPerShardPack->Value() : 0;
  if (randomShardText) randomShardText->SetText(std::to_string(shardsPerRandomPack ? shardsPerRandomPack->Value() : 0));
  if (randomShardGemCost) randomShardGemCost->SetText(gemCostPrefix + std::to_string(cost));
}

void IAPShardsPage::BuyRandomShardPack() {
  CoinsController* wallet = CoinsController::instance();
  if (!wallet || !gemsPerShardPack || !shardsPerRandomPack) return Log::Error("[IAPShardsPage] No wallet or bag.");
  const int cost = gemsPerShardPack->Value();
  // Having exactly the cost is enough: with a cost of 50, 50 gems go on and 49 return without a
  // message.
  if (wallet->gems().Get() < cost) return;
  const ShardHelper::Shards shards = ShardHelper::GetRandomShards(shardsPerRandomPack->Value(), 1000, false, nullptr);
  if (shards.empty()) {
    Log::Warning("[IAPShardsPage] No weapon takes shards: the bag is not available.");
    const auto popups = PopupController::instance();
    // Without the controller or its text popup, the warning in the log is the only sign of the
    // failed draw.
    if (const auto popup = popups ? popups->genericTextPopup() : nullptr) {
      popup->Show(SVLocalization::GetTranslation("IAP_NOT_AVAILABLE_TITLE"),
                  SVLocalization::GetTranslation("IAP_SHARD_BAG_NOT_AVAILABLE"));
    }
    return;
  }
  // Charges the same amount that was compared with the balance above, as the cost is read once per
  // press.
  wallet->gems().Subtract(cost, "gem_shard_pack");
  Inventory::activeInventory().AddToInventory(shards);
  // The inventory takes the bag's shards here: the lootbox popup shows no bag and grants nothing of it.
  Log::Info("[IAPShardsPage] A bag of {} shards, for {} gems.", shards.size(), cost);
  LootboxPopup::ShowPopup(LootboxReward::CreateShardReward(shards), LootboxPopup::Rarity::Basic, "gem_shard_pack",
                          nullptr, nullptr, nullptr, "Shard Bag");
}

}  // namespace sv
