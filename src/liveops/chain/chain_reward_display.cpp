/*
 * Shows one step of the reward chain, pays it out when claimed and plays the claim effects.
 * SetReward stores what the step holds and redraws everything from it; TryClaim later pays from
 * those same stored values, so what is shown and what is paid agree. The claimed and claimable
 * flags drive both the button's look and the check in TryClaim. After a claim, EventClaimReward
 * goes out at once, while EventClaimAnimationComplete waits for the list of obtained items.
 */
#include "liveops/chain/chain_reward_display.h"

#include "economy/chest/lootbox_popup.h"
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_item.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/currency_type.h"
#include "economy/energy/energy_controller.h"
#include "economy/rewards/items_obtained_popup.h"
#include "economy/rewards/lootbox_reward.h"
#include "economy/shards/shard_helper.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "garage/model/inventory.h"
#include "garage/screen/item_widgets.h"
#include "liveops/chain/chain_reward_popup.h"
#include "liveops/rewards_helpers.h"
#include "services/ads/ad_counter_listener.h"
#include "services/analytics/analytics_controller.h"
#include "ui/animators/call_to_action_animator.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {

SV_COMPONENT(ChainRewardDisplay);

namespace {

constexpr int WEAPON_POWER_MAX_LEVEL = 100;
constexpr float REWARD_POP_SCALE = 2;
constexpr float OUTLINE_POP_SCALE = 1.5f;
constexpr float CLAIMED_STAMP_SCALE = 2;

void SetShown(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

// Takes a component rather than a node and switches the whole node it sits on. Like the other
// helpers here it skips a null reference, so a layout may leave a part unassigned.
template <class T>
void SetShown(const Ref<T>& part, bool isShown) {
  if (part) part->node().SetActive(isShown);
}

// Exactly one icon stays on when the index is within the list: with three icons, index 1 shows the
// second. An index past the end, such as 5, hides them all.
void ShowOnly(const std::vector<Ref<Node>>& icons, int index) {
  for (size_t i = 0; i < icons.size(); ++i) SetShown(icons[i], static_cast<int>(i) == index);
}

void SetColor(const Ref<Image>& image, const Color& color) {
  if (image) image->SetColor(color);
}

void SetColor(const Ref<Label>& label, const Color& color) {
  if (label) label->SetColor(color);
}

}  // namespace

void ChainRewardDisplay::Describe(Fields& fields) {
  fields("rewardPulser", _rewardPulser);
  fields("claimButtonPulser", _claimButtonPulser);
  fields("coinsContainer", _coinsContainer);
  fields("coinIcons", _coinIcons);
  fields("coinsText", _coinsText);
  fields("gemsContainer", _gemsContainer);
  fields("gemIcons", _gemIcons);
  fields("gemText", _gemText);
  fields("energyContainer", _energyContainer);
  fields("energyText", _energyText);
  fields("shardsContainer", _shardsContainer);
  fields("shardsText", _shardsText);
  fields("cosmeticImage", _cosmeticImage);
  fields("weaponContainer", _weaponContainer);
  fields("weaponBG", _weaponBG);
  fields("weaponImage", _weaponImage);
  fields("weaponName", _weaponName);
  fields("weaponPowerLevel", _weaponPowerLevel);
  fields("sparkles", _sparkles);
  fields("fireworks", _fireworks);
  fields("rewardContainer", _rewardContainer);
  fields("outlineContainer", _outlineContainer);
  fields("bgContainer", _bgContainer);
  fields("outlineClaimedColor", _outlineClaimedColor);
  fields("bgClaimedColor", _bgClaimedColor);
  fields("claimButton", _claimButton);
  fields("claimButtonImage", _claimButtonImage);
  fields("fullText", _fullText);
  fields("claimText", _claimText);
  fields("adIcon", _adIcon);
  fields("claimButtonLoader", _claimButtonLoader);
  fields("doneColor", _doneColor);
  fields("claimColor", _claimColor);
  fields("unclaimableColor", _unclaimableColor);
  fields("unclaimedTextColor", _unclaimedTextColor);
  fields("claimedSprite", _claimedSprite);
  // Exposes the claim under a name, since nothing in this class attaches a click handler to the
  // claim button itself.
  fields.Action("TryClaim", [this] { TryClaim(); });
}

// Runs its body once, from whichever of SetReward or TryClaim comes first. The colours must be
// read before SetColors first changes them: a second reading after a claim would take the claimed
// colours for the initial ones, and the unclaimed look would be lost.
void ChainRewardDisplay::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  if (_outlineContainer) _initialOutlineColor = _outlineContainer->color();
  if (_bgContainer) _initialBgColor = _bgContainer->color();
  _popup = node().GetComponentInParent<ChainRewardPopup>();
}

// May be called again to refill the same display, because each part is set both ways, shown or
// hidden, claimed or unclaimed. The fields have to be stored before the drawing calls, which read
// them instead of the parameters.
void ChainRewardDisplay::SetReward(int index, int coins, int energy, int shards, int gems,
                                   std::optional<CosmeticReward> cosmetic, std::optional<ChainWeaponReward> weapon,
                                   int numWeaponShards, bool isFree, bool isClaimed, bool isClaimable) {
  Initialize();
  _index = index;
  // Scaled once here, so the label, the payment, the analytics and the obtained list all use the
  // same figure. With a multiplier of 1.5, 30 coins become 45; multiplying again further on would
  // pay too much.
  _coins = RoundToInt(RewardsHelpers::FirstRowCoinMultiplier() * coins);
  _maxEnergy = energy;
  _shards = shards;
  _gems = gems;
  _cosmetic = std::move(cosmetic);
  _weapon = weapon;
  // Levels start at 1: a roadmap level of 0 is raised to 1, and a step without a weapon holds 1 as
  // well. Grant creates the weapon at this level, the one ShowWeapon displays.
  _weaponLevel = _weapon ? std::max(_weapon->GetRoadmapLevel(), 1) : 1;
  _numWeaponShards = numWeaponShards;
  _isFree = true;
  _isProgressAdIfFree = !isFree;
  _isClaimed = isClaimed;
  _isClaimable = isClaimable;
  ShowAmounts();
  ShowWeapon();
  SetShown(_claimedSprite, _isClaimed);
  const bool isGolden = _cosmetic && _cosmetic->type == CosmeticType::Pilot && _cosmetic->id == "golden";
  // The sparkles mark the last step of the chain, whatever it holds, and the golden pilot on any
  // step.
  SetShown(_sparkles, _index == ChainRewardsList::NUM_STEPS - 1 || isGolden);
  SetColors(_isClaimed);
  UpdateButton();
}

void ChainRewardDisplay::ShowAmounts() {
  SetShown(_coinsContainer, _coins > 0);
  ShowOnly(_coinIcons, _index);
  if (_coinsText)
    _coinsText->SetText(fmt::format("{}{}", _coins, CurrencyTypeExtensions::GetSpriteString(CurrencyType::Coin)));
  SetShown(_gemsContainer, _gems > 0);
  ShowOnly(_gemIcons, _index);
  if (_gemText)
    _gemText->SetText(fmt::format("{}{}", _gems, CurrencyTypeExtensions::GetSpriteString(CurrencyType::Gem)));
  SetShown(_energyContainer, _maxEnergy > 0);
  if (_energyText) _energyText->SetText(fmt::format("+{}", _maxEnergy));
  SetShown(_shardsContainer, _shards > 0);
  if (_shardsText) _shardsText->SetText(fmt::format("+{}", _shards));
  // Stays null when the step has no cosmetic, the loader is not there or the lookup finds nothing;
  // the image is then hidden instead of keeping the sprite of an earlier reward.
  const CosmeticItem* item = nullptr;
  if (_cosmetic) {
    if (const Ref<CosmeticLoader> loader = CosmeticLoader::instance()) {
      item = loader->GetCosmeticItem(_cosmetic->type, _cosmetic->id);
    }
  }
  SetShown(_cosmeticImage, item != nullptr);
  if (item && _cosmeticImage) _cosmeticImage->SetSprite(item->icon());
}

// Hides the whole weapon block unless the weapon type resolves to a variable. The controller's
// instance is tested before the static lookup, as it is in the other methods that look a weapon
// up.
void ChainRewardDisplay::ShowWeapon() {
  const std::shared_ptr<WeaponVariable> variable =
      _weapon && WeaponController::instance() ? WeaponController::GetWeapon(_weapon->weaponType) : nullptr;
  SetShown(_weaponContainer, variable != nullptr);
  if (!variable) return;
  if (_weaponBG) {
    _weaponBG->SetSprite(variable->GetInventoryContainer(1));
    if (const Ref<UIController> ui = UIController::instance()) _weaponBG->SetColor(ui->GetTierColor(1));
  }
  if (_weaponImage) _weaponImage->SetSprite(variable->GetInventoryIcon(1));
  if (_weaponName) _weaponName->SetText(variable->itemName());
  if (_weaponPowerLevel) _weaponPowerLevel->SetLevel(_weaponLevel, WEAPON_POWER_MAX_LEVEL, 1);
}

// Takes the state as a parameter rather than reading the field, so PlayClaimAnimation can ask for
// the claimed look outright. Passing false puts back the colours saved by Initialize.
void ChainRewardDisplay::SetColors(bool isClaimed) {
  SetColor(_bgContainer, isClaimed ? _bgClaimedColor : _initialBgColor);
  SetColor(_outlineContainer, isClaimed ? _outlineClaimedColor : _initialOutlineColor);
}

// Draws one of three states, with claimed taking precedence over claimable. A claimed step reads
// DONE in the done colour and cannot be pressed; a claimable one reads FREE and can; any other
// also reads FREE, but is greyed by the unclaimable colour and does not react.
void ChainRewardDisplay::UpdateButton() {
  if (_claimButtonPulser) _claimButtonPulser->SetComponentEnabled(_isClaimable);
  if (_fullText) {
    _fullText->SetText(SVLocalization::GetTranslation(_isClaimed ? "DONE_LABEL" : "FREE_LABEL"));
    _fullText->node().SetActive(true);
  }
  if (_claimButton) _claimButton->SetInteractable(_isClaimable && !_isClaimed);
  SetColor(_claimButtonImage, _isClaimed ? _doneColor : _isClaimable ? _claimColor : _unclaimableColor);
  const Color text = _isClaimed || _isClaimable ? Color::White() : _unclaimedTextColor;
  SetColor(_fullText, text);
  SetColor(_claimText, text);
  SetShown(_claimText, false);
  SetShown(_adIcon, false);
  SetShown(_claimButtonLoader, false);
}

void ChainRewardDisplay::StartAllAnimations() {
  if (_claimButtonPulser) _claimButtonPulser->SetComponentEnabled(_isClaimable);
  // The reward pulses on every unclaimed step, including those whose turn has not come; only the
  // button's pulse is tied to being claimable.
  if (_rewardPulser) _rewardPulser->SetComponentEnabled(!_isClaimed);
}

void ChainRewardDisplay::StopAllAnimations() {
  if (_claimButtonPulser) _claimButtonPulser->SetComponentEnabled(false);
  if (_rewardPulser) _rewardPulser->SetComponentEnabled(false);
}

void ChainRewardDisplay::TryClaim() {
  Initialize();
  // The claim button stays where a finger can reach it while the list of what a step paid is up, and under the lock
  // the first step reads as claimable: only the step whose turn it is pays, and never while the chain is locked.
  if (_isClaimed || !_isClaimable)
    return Log::Warning("[ChainRewardDisplay] Step {} is not the one to claim", _index + 1);
  if (!_popup || _popup->IsBlocked()) {
    return Log::Warning("[ChainRewardDisplay] Step {} cannot be claimed while the chain is locked", _index + 1);
  }
  // Set only for steps that SetReward received as not free. Such a step is still claimed without
  // an ad being shown here, but is counted towards the ad progress.
  if (_isProgressAdIfFree) AdCounterListener::ProgressWithFreeAd();
  SoundManager::PlaySound("getcoins_2", true);
  const auto [reward, amount] = Grant();
  ScarvaleAnalyticsTracker& tracker = AnalyticsController::tracker();
  tracker.TrackTimedRewardCollected(reward, amount);
  // Analytics and logs count steps from 1, while the placement string in Grant uses the index from
  // 0: the first step is 1 here and "chain_reward_0" there.
  tracker.TrackChainRewardsPressed(true, _popup->timesCompleted(), _index + 1, reward, amount);
  if (_claimButtonPulser) _claimButtonPulser->StopAnimation();
  Log::Info("Claim Button Disable: {}", _index);
  // Both flags change after the payment but before the event, so a listener already sees this step
  // as claimed, and a further TryClaim is turned away at the first check.
  _isClaimed = true;
  _isClaimable = false;
  EventClaimReward.Raise(*this);
  PlayClaimAnimation();
  UpdateButton();
}

// Pays every part the step holds but returns a single name and amount for analytics, each later
// part overwriting the earlier one. A step with 100 coins and 5 gems pays both and returns gems
// and 5; add a weapon and it returns the weapon's name and 1. Reordering the blocks therefore
// changes what is reported. A step that holds nothing returns an empty name and 0.
std::pair<std::string, int> ChainRewardDisplay::Grant() {
  const std::string placement = fmt::format("chain_reward_{}", _index);
  std::pair<std::string, int> reward{"", 0};
  CoinsController* wallet = CoinsController::instance();
  if (_coins > 0 && wallet) {
    wallet->coins().Add(_coins, placement);
    reward = {"coins", _coins};
  }
  if (_gems > 0 && wallet) {
    wallet->gems().Add(_gems, placement);
    reward = {"gems", _gems};
  }
  if (_maxEnergy > 0) {
    if (EnergyController* energy = EnergyController::instance()) energy->IncreaseMaxEnergy(_maxEnergy, false);
    reward = {"maxenergy", _maxEnergy};
  }
  if (_shards > 0) {
    LootboxPopup::ShowPopup(LootboxReward::CreateShardReward(ShardHelper::GetRandomShards(_shards, 1000, false)),
                            LootboxPopup::Rarity::Basic, "chainreward_shards", {}, {}, {}, "Shard Bag");
    reward = {"shards", _shards};
  }
  if (_cosmetic) {
    if (const Ref<CosmeticLoader> loader = CosmeticLoader::instance())
      loader->AddCosmetic(_cosmetic->type, _cosmetic->id);
    reward = {_cosmetic->id, 1};
  }
  const std::shared_ptr<WeaponVariable> variable =
      _weapon && WeaponController::instance() ? WeaponController::GetWeapon(_weapon->weaponType) : nullptr;
  if (variable) {
    Inventory::activeInventory().AddToInventory(std::make_shared<Weapon>(*variable, _weaponLevel, true));
    // Weapon shards come only on top of a weapon that was found, and are separate from the step's
    // random shards above. If no shard can be made for the weapon, the weapon alone is added.
    if (_numWeaponShards > 0) {
      if (auto shard = ShardHelper::GetWeaponShard(variable.get(), _numWeaponShards)) {
        Inventory::activeInventory().AddToInventory(shard, true);
      }
    }
    reward = {variable->unlocalizedItemName, 1};
  }
  return reward;
}

void ChainRewardDisplay::PlayClaimAnimation() {
  if (_fullText) _fullText->SetText(SVLocalization::GetTranslation("DONE_LABEL"));
  if (_rewardPulser) _rewardPulser->SetComponentEnabled(false);
  SetColors(true);
  if (_claimButton) _claimButton->SetInteractable(false);
  SetColor(_claimButtonImage, _doneColor);
  SetColor(_fullText, Color::White());
  SetColor(_claimText, Color::White());
  SetShown(_fullText, true);
  SetShown(_adIcon, false);
  SetShown(_claimText, false);
  // The pops below grow past the step's normal size, and as last sibling it is drawn over its
  // neighbours. Sibling order no longer matches step order afterwards, so tell steps apart by
  // their index.
  node().SetAsLastSibling();
  if (_fireworks) _fireworks->Play();
  if (_index == ChainRewardsList::NUM_STEPS - 1 && _popup) _popup->PlayConfetti();
  // Grows the target to the given scale and back to 1, taking POP_SECONDS each way. Unscaled time
  // keeps it running when the game's time is slowed or paused.
  const auto pop = [](Node& target, float scale) {
    Tweens::Sequence(target)
        .Append(Tweens::Scale(target, scale, POP_SECONDS))
        .Append(Tweens::Scale(target, 1, POP_SECONDS))
        .Unscaled();
  };
  if (_rewardContainer) pop(_rewardContainer->node(), REWARD_POP_SCALE);
  if (_outlineContainer) pop(_outlineContainer->node(), OUTLINE_POP_SCALE);
  if (_claimedSprite) {
    Node& stamp = _claimedSprite->node();
    stamp.SetActive(true);
    // The stamp starts at double size and fully transparent, then shrinks to 1 while fading in.
    // These start values must be set before the tweens, which supply only the end values.
    stamp.transform().SetLocalScale(CLAIMED_STAMP_SCALE);
    _claimedSprite->SetAlpha(0);
    Tweens::Scale(stamp, 1, POP_SECONDS).SetEase(Ease::InCirc).Unscaled();
    UiTweens::Fade(*_claimedSprite, 1, POP_SECONDS).SetEase(Ease::InCirc).Unscaled();
  }
  // Waits one POP_SECONDS: the stamp has just landed, while the pops are at their largest and
  // still have their way back to go.
  Tweens::Sequence(*this).AppendInterval(POP_SECONDS).AppendCallback([this] { ShowObtained(); }).Unscaled();
}

// Every path ends in the done callback, either directly or by handing it to the popup. Code
// waiting for EventClaimAnimationComplete would otherwise hang when there is no popup to show.
void ChainRewardDisplay::ShowObtained() {
  const Ref<PopupController> popups = PopupController::instance();
  const Ref<ItemsObtainedPopup> obtained = popups ? popups->itemsObtainedPopup() : nullptr;
  // The callback may run long after this method has returned, so it holds a reference it can test
  // instead of a bare this pointer.
  const Ref<ChainRewardDisplay> self = this;
  const auto done = [self] {
    if (self) self->EventClaimAnimationComplete.Raise(*self);
  };
  if (!obtained) {
    Log::Error("[ChainRewardDisplay] No popup to show what step {} paid", _index + 1);
    return done();
  }
  ItemsObtainedPopup::ObtainedList list{.coins = _coins, .gems = _gems, .maxEnergy = _maxEnergy};
  if (_weapon && WeaponController::instance()) {
    list.weapon = WeaponController::GetWeapon(_weapon->weaponType);
    list.weaponLevel = _weaponLevel;
  }
  if (_cosmetic) {
    if (const Ref<CosmeticLoader> loader = CosmeticLoader::instance()) {
      list.cosmetic = loader->GetCosmeticItem(_cosmetic->type, _cosmetic->id);
    }
  }
  obtained->Show(list, done);
}

// Names the step's reward without paying it, by a fixed priority: weapon, then gems, then coins. A
// step with 100 coins and 5 gems gives gems and 5. Energy, shards and cosmetics are not
// considered, so a step with only those gives "none" and 0, unlike the pair Grant returns.
std::pair<std::string, int> ChainRewardDisplay::GetAnalyticsReward() const {
  if (_weapon && WeaponController::instance()) {
    if (const auto variable = WeaponController::GetWeapon(_weapon->weaponType))
      return {variable->unlocalizedItemName, 1};
  }
  if (_gems > 0) return {"gems", _gems};
  if (_coins > 0) return {"coins", _coins};
  return {"none", 0};
}

}  // namespace sv
