#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/store/iap_popup.h"
#include "ui/localization/text_id.h"

namespace sv {

class IAPOfferButton;
class IntVariable;
class Label;
class WeaponVariable;

/// A tile of shard packs: its title, its offer, and one tile for each weapon with its amount.
class ShardPackDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  /// `title` names a text of the tile's language.
  void Setup(const TextId& title, const std::string& gameItemID,
             const std::vector<std::shared_ptr<WeaponVariable>>& weapons, const std::vector<int>& numShards);

 private:
  Ref<Label> titleText;
  Ref<IAPOfferButton> iapButton;
  Ref<Node> shardContainer, shardTemplate;
};

/// The store's shards: packs of a few weapons' shards, and a bag of random shards for gems.
class IAPShardsPage : public IAPPopupPage {
 public:
  struct ShardPack {
    TextId title;
    std::string gameItemID;
    std::vector<std::shared_ptr<WeaponVariable>> weapons;
    std::vector<int> shards;
    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;
  void Start() override;
  /// With the gems for it, draws the bag's shards and charges only for a bag that holds any; they go to the active
  /// inventory. Short of gems nothing happens.
  void BuyRandomShardPack();

 private:
  std::shared_ptr<IntVariable> gemsPerShardPack, shardsPerRandomPack;
  Ref<Label> randomShardText, randomShardGemCost;
  std::string gemCostPrefix;
  bool spawnShardPacks = false;
  Ref<ShardPackDisplay> packTemplate;
  Ref<Node> container;
  std::vector<ShardPack> packs;
};

}  // namespace sv
