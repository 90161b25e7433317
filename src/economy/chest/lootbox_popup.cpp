/*
 * Plays a chest opening and reveals its rewards one tap at a time. `Show` copies the reward into
 * lists and resets the state; the first tap hands the contents over and shakes the chest, and
 * later taps each shrink the current item and bring in the next. All rewards form one flat run of
 * steps, with `_openIndex` as the position and `StepAt` turning it into a category and an entry.
 * `_isOpen`, `_isAnimating` and `_isAllOpen` decide what a tap means. After the last step a tap
 * closes the popup, or first offers a coin bonus.
 */
#include "economy/chest/lootbox_popup.h"

#include <cmath>
#include <utility>

#include "core/helpers/deferred_calls.h"
#include "core/helpers/number_format.h"
#include "economy/boosters/booster_type_extensions.h"
#include "economy/coins_controller.h"
#include "economy/cosmetics/cosmetic_item.h"
#include "economy/cosmetics/cosmetic_loader.h"
#include "economy/rewards/reward_grant.h"
#include "economy/shards/shard.h"
#include "economy/shards/shard_helper.h"
#include "economy/shards/shardable.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "garage/model/inventory.h"
#include "garage/model/machine_variable.h"
#include "services/ads/ad_bonus_popup.h"
#include "services/ads/ads_controller.h"
#include "ui/localization/sv_localization.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/ui_controller.h"
#include "ui/sound/sound_manager.h"
#include "weapons/model/weapon_variable.h"
#include "weapons/mount/weapon_controller.h"

namespace sv {
namespace {

constexpr float MUSIC_VOLUME_WHILE_OPEN = 0.4f;
constexpr float MUSIC_VOLUME = 0.7f;
// The swing sizes are the same for every rarity; `Intensity` changes only how fast and how often
// the chest swings.
constexpr float SHAKE_DISTANCE = 3;
constexpr float ROCK_DEGREES = 8;
constexpr float PARTICLE_DELAY_MAX = 0.25f;
constexpr float LIGHT_SECONDS = 0.3f;
constexpr float CHEST_REST_SECONDS = 0.25f;
constexpr float CHEST_SHRINK_SECONDS = 0.25f;
constexpr float TITLE_PULSE_SCALE = 1.1f;
constexpr float TITLE_PULSE_SECONDS = 0.4f;

// These helpers pass over unset references, so a layout that lacks a part still plays the rest.
void SetShown(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

template <class T>
void SetScale(const Ref<T>& part, float scale) {
  if (part) part->node().transform().SetLocalScale(scale);
}

// A `Node` has its transform directly, whereas a component must first go through `node()`, hence
// the separate version.
template <>
void SetScale(const Ref<Node>& part, float scale) {
  if (part) part->transform().SetLocalScale(scale);
}

void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetSprite(const Ref<Image>& image, const Sprite& sprite) {
  if (image) image->SetSprite(sprite);
}

float Intensity(LootboxPopup::Rarity rarity) {
  switch (rarity) {
    case LootboxPopup::Rarity::Basic: return 1;
    case LootboxPopup::Rarity::Rare: return 1.5f;
    default: return 2;
  }
}

// Rounds up so that a partly filled last page still counts. With, say, 5 stacks a page, 5 stacks
// make one page, 6 make two and 0 make none, which drops the shard step altogether.
int PageCount(size_t stacks) {
  return static_cast<int>((stacks + LootboxPopup::SHARDS_PER_PAGE - 1) / LootboxPopup::SHARDS_PER_PAGE);
}

}  // namespace

SV_COMPONENT(LootboxPopup);

int LootboxPopup::ComputeEnergyToAdd(int energy) { return RewardGrant::ComputeEnergyToAdd(energy); }

void LootboxPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("titleText", _titleText);
  fields("chestImage", _chestImage);
  fields("tapTimeScale", _tapTimeScale);
  fields("weaponContainer", _weaponContainer);
  fields("weaponBG", _weaponBG);
  fields("weaponImage", _weaponImage);
  fields("weaponNameText", _weaponNameText);
  fields("machineContainer", _machineContainer);
  fields("machineIcon", _machineIcon);
  fields("machineText", _machineText);
  fields("cosmeticContainer", _cosmeticContainer);
  fields("cosmeticIcon", _cosmeticIcon);
  fields("cosmeticText", _cosmeticText);
  fields("shardsContainer", _shardsContainer);
  fields("shardVerticalList", _shardVerticalList);
  fields("shardHorizontalList", _shardHorizontalList);
  fields("shardTemplate", _shardTemplate);
  fields("shardUnlockContainer", _shardUnlockContainer);
  fields("shardableContainer", _shardableContainer);
  fields("shardableImage", _shardableImage);
  fields("shardUnlockTitle", _shardUnlockTitle);
  fields("shardableText", _shardableText);
  fields("boosterContainer", _boosterContainer);
  fields("boosterIcon", _boosterIcon);
  fields("boosterText", _boosterText);
  fields("rewardText", _rewardText);
  fields("energyText", _energyText);
  fields("unlockLight", _unlockLight);
  fields("basicShine", _basicShine);
  fields("rareShine", _rareShine);
  fields("epicShine", _epicShine);
  fields("centerParticles", _centerParticles);
  fields("leftParticles", _leftParticles);
  fields("rightParticles", _rightParticles);
  fields("actionText", _actionText);
  fields("scaleUpDuration", scaleUpDuration);
  fields("scaleUpEase", scaleUpEase);
  fields("scaleDownDuration", scaleDownDuration);
  fields("scaleDownEase", scaleDownEase);
  fields.Action("TapAnywhereAction", [this] { TapAnywhereAction(); });
  fields.Action("SpeedUpCurrentAnimation", [this] { SpeedUpCurrentAnimation(); });
  fields.Action("SkipCurrentAnimation", [this] { SkipCurrentAnimation(); });
}

void LootboxPopup::Show(const LootboxReward& reward, std::optional<ChestType> /*chestType*/,
                        std::optional<Rarity> rarity, std::string placement, std::function<void()> onClaim,
                        std::function<void()> onClose, std::function<void(bool)> onBonusClaim,
                        std::optional<std::string> title) {
  _placement = std::move(placement);
  // A missing rarity counts as Basic for the chest's size, shake and burst. The title and the
  // shines below test the optional itself, so they aren't changed on its account.
  _rarity = rarity.value_or(Rarity::Basic);

  _weaponRewards = reward.weapons;
  _machineRewards = reward.machines;
  _cosmeticRewards = reward.cosmetics;
  _unlockRewards = reward.unlockRewards;
  _boosterRewards = reward.boosters;
  // Listed shards win over a random roll. The roll happens once, here, so that the pages, the
  // unlocks and the grant all work from the same list.
  _shardRewards =
      !reward.shards.empty() ? reward.shards : ShardHelper::GetRandomShards(reward.shardReward, 1000, true, nullptr);
  // Null stacks must go before anything counts or reads the list: `FillShardPage` dereferences
  // each entry without a check, and a null would also take up a place on a page.
  std::erase(_shardRewards, nullptr);
  // Asked before `OpenChest` grants the shards, because the question is what adding them would
  // unlock.
  _shardUnlocks = Inventory::activeInventory().GetShardablesUnlockedOnAdd(_shardRewards);

  _coinReward = reward.coinReward;
  _gemReward = reward.gemReward;
  // Converted once and stored, so the amount shown in the energy step is the same one that
  // `GiveContents` passes on.
  _energyReward = ComputeEnergyToAdd(reward.energyReward);
  _shouldGiveRewards = reward.giveOnClaim;
  _isCoinBonusFree = reward.isCoinBonusFree;
  _coinAdBonusTitle = reward.coinAdBonusTitle;
  _coinAdBonus = reward.coinAdBonus;

  Log::Info("[LootboxPopup] OnClaim Null? {}", onClaim ? "False" : "True");
  _onClaim = std::move(onClaim);
  _onBonusClaim = std::move(onBonusClaim);
  _onClose = std::move(onClose);

  if (_titleText) {
    Node& label = _titleText->node();
    // The epic pulse loops forever, so one from an earlier showing has to be killed here. It may
    // have stopped at any scale between 1 and 1.1, hence the reset.
    Tweens::Kill(label);
    label.transform().SetLocalScale(1);
    if (title) {
      _titleText->SetText(*title);
    } else if (rarity == Rarity::Epic) {
      _titleText->SetText(SVLocalization::GetTranslation("LOOTBOX_EPIC_TREASURE_FOUND"));
      Tweens::Scale(label, TITLE_PULSE_SCALE, TITLE_PULSE_SECONDS)
          .SetEase(Ease::InOutQuad)
          .SetLoops(Tweener::FOREVER, Loop::Yoyo);
    } else if (rarity == Rarity::Rare) {
      _titleText->SetText(SVLocalization::GetTranslation("LOOTBOX_RARE_TREASURE_FOUND"));
    } else if (rarity == Rarity::Basic) {
      _titleText->SetText(SVLocalization::GetTranslation("LOOTBOX_BASIC_TREASURE_FOUND"));
    }
  }

  if (_chestImage) {
    Node& chest = _chestImage->node();
    // An earlier opening ends with the chest shrunk to 0 and inactive, so rotation, scale and
    // visibility are all set afresh.
    Tweens::Kill(chest);
    chest.transform().SetLocalRotation(0);
    chest.transform().SetLocalScale(_rarity == Rarity::Basic ? 1 : _rarity == Rarity::Rare ? 1.1f : 1.2f);
    chest.SetActive(true);
  }
  SetText(_actionText, SVLocalization::GetTranslation("TAP_TO_CLAIM"));
  // A reveal left over from an earlier showing must stop before the state is reset, or its
  // callbacks could show old items or end the animation of the new run.
  _currentTween.Kill();
  HideContents();

  _openIndex = 0;
  _isOpen = _isAnimating = _isAllOpen = _hasOfferedCoinBonus = _isOfferingCoinBonus = false;

  if (rarity) {
    // The basic shine is the base layer for any given rarity, and at most one other is added: Epic
    // shows basic and epic, but not rare.
    SetShown(_basicShine, true);
    SetShown(_rareShine, _rarity == Rarity::Rare);
    SetShown(_epicShine, _rarity == Rarity::Epic);
  }
  if (_unlockLight) {
    _unlockLight->node().SetActive(false);
    Tweens::Kill(_unlockLight->node());
    _unlockLight->SetColor(_unlockLight->color().WithAlpha(0.7f));
    _unlockLight->node().transform().SetLocalScale(0);
  }
  // Taps before this moment are dropped by `TapAnywhereAction`. Unscaled time keeps the wait the
  // same length when game time is slowed or stopped.
  _canInteractTime = Time::unscaledTime() + CANT_INTERACT_TIME;

  OpenPopup();
  // The music stays low until `OnAnimationComplete` sees the last step finish.
  SoundManager::SetMusicVolume(MUSIC_VOLUME_WHILE_OPEN);
}

// Counts the taps' worth of reveals: one for each listed item, one for each page of shards, and at
// most one each for coins, gems and energy. These counts must match the table in `StepAt`, or
// steps would be lost or fall through to its fallback.
int LootboxPopup::numSteps() const {
  const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
  return count(_weaponRewards) + count(_machineRewards) + count(_cosmeticRewards) + PageCount(_shardRewards.size()) +
         count(_shardUnlocks) + count(_boosterRewards) + (_coinReward > 0) + (_gemReward > 0) + count(_unlockRewards) +
         (_energyReward != 0);
}

// The table's order is the order of the reveal. Each category's count is taken off the index until
// the rest falls inside one. With two weapons, one shard page and some coins, index 3 becomes 1
// after the weapons and 0 after the page, so it gives the coins at entry 0.
std::pair<LootboxPopup::Step, int> LootboxPopup::StepAt(int index) const {
  const std::pair<Step, int> categories[] = {
      {Step::Weapon, static_cast<int>(_weaponRewards.size())},
      {Step::Machine, static_cast<int>(_machineRewards.size())},
      {Step::Cosmetic, static_cast<int>(_cosmeticRewards.size())},
      {Step::ShardPage, PageCount(_shardRewards.size())},
      {Step::ShardUnlock, static_cast<int>(_shardUnlocks.size())},
      {Step::Booster, static_cast<int>(_boosterRewards.size())},
      {Step::Coins, _coinReward > 0 ? 1 : 0},
      {Step::Gems, _gemReward > 0 ? 1 : 0},
      {Step::Unlock, static_cast<int>(_unlockRewards.size())},
      {Step::Energy, _energyReward != 0 ? 1 : 0},
  };
  for (const auto& [step, count] : categories) {
    if (index < count) return {step, index};
    index -= count;
  }
  // Reached only by an index past the end, which `ShowNextStep` never passes because it compares
  // with `numSteps` first.
  return {Step::Energy, 0};
}

// The order of the tests matters. `_isAllOpen` is already set while the last step is still
// playing, so `_isAnimating` has to be tested before it; otherwise a tap could close the popup in
// the middle of the last reveal.
void LootboxPopup::TapAnywhereAction() {
  if (!isOpen() || _isOfferingCoinBonus || Time::unscaledTime() < _canInteractTime) return;
  if (!_isOpen) return OpenChest();
  if (_isAnimating) return SpeedUpCurrentAnimation();
  if (_isAllOpen) {
    // The bonus is offered at most once in a showing, and only if an ad is ready. In all other
    // cases the tap closes the popup.
    if (_coinAdBonus > 0 && !_hasOfferedCoinBonus && AdsController::IsRewardAdAvailable()) {
      return OfferCoinBonus(_coinAdBonus);
    }
    return ClosePopup();
  }
  Tweener sequence = Tweens::Sequence(node());
  // Only parts visible at the time of the tap are shrunk, one after another. This leaves a
  // container at scale 0, which is why the steps in `AppendStep` set it again before showing it.
  for (const Ref<Node>& shown : {_weaponContainer, _machineContainer, _cosmeticContainer, _boosterContainer,
                                 _shardsContainer, _shardUnlockContainer}) {
    if (shown && shown->activeSelf()) {
      sequence = sequence.Append(Tweens::Scale(*shown, 0, scaleDownDuration).SetEase(scaleDownEase));
    }
  }
  for (const Ref<Label>& shown : {_rewardText, _energyText}) {
    if (shown && shown->node().activeSelf()) {
      sequence = sequence.Append(Tweens::Scale(shown->node(), 0, scaleDownDuration).SetEase(scaleDownEase));
    }
  }
  // Must come before the next step is added: that step may show the same container again, and
  // hiding it afterwards would blank the new item.
  sequence = sequence.AppendCallback([this] { HideContents(); });
  _currentTween = ShowNextStep(sequence).OnComplete([this] { OnAnimationComplete(); }, this);
  _isAnimating = true;
}

// A tap during a reveal plays it faster instead of cutting it off, so its callbacks still run in
// order.
void LootboxPopup::SpeedUpCurrentAnimation() { _currentTween.SetTimeScale(_tapTimeScale); }

void LootboxPopup::SkipCurrentAnimation() { _currentTween.Complete(); }

void LootboxPopup::HideContents() {
  for (const Ref<Node>& shown : {_weaponContainer, _cosmeticContainer, _machineContainer, _boosterContainer,
                                 _shardsContainer, _shardUnlockContainer}) {
    SetShown(shown, false);
  }
  if (_rewardText) _rewardText->node().SetActive(false);
  if (_energyText) _energyText->node().SetActive(false);
}

// Passes on the same lists that the reveal shows, including shards rolled in `Show`. Unlock
// rewards are left out: here they are only lines of text to display. With `_shouldGiveRewards` off
// nothing is granted, but the reveal and `_onClaim` go ahead as usual.
void LootboxPopup::GiveContents() {
  if (!_shouldGiveRewards) return Log::Info("[LootboxPopup] Skipping give contents.");
  LootboxReward contents{.weapons = _weaponRewards,
                         .cosmetics = _cosmeticRewards,
                         .machines = _machineRewards,
                         .boosters = _boosterRewards,
                         .shards = _shardRewards,
                         .coinReward = _coinReward,
                         .energyReward = _energyReward,
                         .gemReward = _gemReward};
  RewardGrant::Grant(contents, GrantPath::Lootbox, _placement);
}

void LootboxPopup::OpenChest() {
  // Marked first: whatever the claim callback does, the contents go out once.
  _isOpen = true;
  // The grant comes before the animation and before `_onClaim`, so the callback runs after the
  // contents have been passed on and the reveal only displays them.
  GiveContents();
  Log::Info("Contents Given: {}", _onClaim ? "False" : "True");
  if (_onClaim) _onClaim();

  if (_unlockLight) {
    _unlockLight->SetColor(_unlockLight->color().WithAlpha(0));
    _unlockLight->node().SetActive(true);
  }
  // A higher rarity swings faster and more often in the same time. Basic makes 6 shakes of 0.1 s
  // and Epic 12 of 0.05 s, both 0.6 s; the rocks likewise go from 8 of 0.075 s to 16 of 0.0375 s.
  const float k = Intensity(_rarity);
  const float shake = 0.1f / k;
  const float rock = 0.075f / k;
  const int shakes = static_cast<int>(std::ceil(6 * k));
  const int rocks = static_cast<int>(std::ceil(8 * k));

  Tweener sequence = Tweens::Sequence(node());
  if (_chestImage) {
    Node& chest = _chestImage->node();
    // All moves are measured from this position, and the last one returns to it, so the chest
    // doesn't drift from one opening to the next.
    const Vec2 rest = chest.transform().anchoredPosition();
    sequence =
        sequence.AppendCallback([] { SoundManager::PlaySound("chestbuildup", false); })
            .Append(UiTweens::AnchoredMove(chest, rest - Vec2(SHAKE_DISTANCE, 0), shake / 2))
            .Append(UiTweens::AnchoredMove(chest, rest + Vec2(SHAKE_DISTANCE, 0), shake).SetLoops(shakes, Loop::Yoyo))
            .Insert(0, Tweens::Rotate(chest, -ROCK_DEGREES, rock / 2))
            .Insert(rock, Tweens::Rotate(chest, ROCK_DEGREES, rock).SetLoops(rocks, Loop::Yoyo))
            .AppendCallback([this] { Burst(); });
    // Taken once, before the settling tweens go in: an insert can lengthen the sequence, and the
    // chest's return and the light must all start at the moment of the burst.
    const float shaken = sequence.duration();
    sequence = sequence.Insert(shaken, Tweens::Rotate(chest, 0, rock / 2))
                   .Insert(shaken, UiTweens::AnchoredMove(chest, rest, shake / 2));
    if (_unlockLight) {
      Node& light = _unlockLight->node();
      sequence = sequence.Insert(shaken, Tweens::Scale(light, 1, LIGHT_SECONDS).SetEase(Ease::OutQuad))
                     .Insert(shaken, UiTweens::Fade(*_unlockLight, 0, LIGHT_SECONDS));
    }
    // The chest rests, shrinks and is switched off before the first reward is added to the
    // sequence, so the two don't overlap.
    sequence = sequence.AppendInterval(CHEST_REST_SECONDS)
                   .Append(Tweens::Scale(chest, 0, CHEST_SHRINK_SECONDS))
                   .AppendCallback([&chest] { chest.SetActive(false); });
  }
  // The first reward joins the same sequence, so the tap that opens the chest also reveals it. An
  // empty chest adds nothing and the next tap can already close the popup.
  _currentTween = ShowNextStep(sequence).OnComplete([this] { OnAnimationComplete(); }, this);
  _isAnimating = true;
}

// Basic fires the centre only, Rare the two sides only, and Epic all three.
void LootboxPopup::Burst() {
  SoundManager::PlaySound("open_lootbox", false);
  if (_rarity != Rarity::Rare && _centerParticles) _centerParticles->Play();
  if (_rarity == Rarity::Basic) return;
  for (const Ref<ParticleSystem>& side : {_leftParticles, _rightParticles}) {
    if (!side) continue;
    // Each side draws its own delay of up to 0.25 s, so the two seldom fire together. The
    // reference is tested again inside because the call runs later.
    CallInSeconds(*this, Random::Range(0.0f, PARTICLE_DELAY_MAX), [side] {
      if (side) side->Play();
    });
  }
}

// Adds one step and moves on. The index advances even when `AppendStep` finds no such item and
// adds nothing, so a bad entry can't hold up the rest. `_isAllOpen` is set when the last step is
// queued, not when it has played; with one step in total, that's during the opening itself.
Tweener LootboxPopup::ShowNextStep(Tweener sequence) {
  const int total = numSteps();
  if (_openIndex < total) {
    const auto [step, index] = StepAt(_openIndex);
    sequence = AppendStep(sequence, step, index);
    ++_openIndex;
  }
  if (_openIndex >= total) _isAllOpen = true;
  return sequence;
}

// Sets only the target, so whatever is passed in must be put to scale 0 earlier in the sequence or
// it won't visibly grow.
Tweener LootboxPopup::ScaleUp(Node& node) const { return Tweens::Scale(node, 1, scaleUpDuration).SetEase(scaleUpEase); }

// Starts half a scale-up before the end of the sequence, so that parts overlap. With a sequence of
// 1 s and a scale-up of 0.4 s it starts at 0.8 s and ends at 1.2 s. The lower bound of 0 covers
// sequences shorter than half a scale-up.
Tweener LootboxPopup::ScaleUpOverlapped(Tweener sequence, Node& node) const {
  return sequence.Insert(std::max(sequence.duration() - scaleUpDuration / 2, 0.0f), ScaleUp(node));
}

// The text is set in a callback, not at once, because coins, gems and unlocks share one label,
// which may still be shrinking away with the previous text while this sequence is built.
Tweener LootboxPopup::AppendLabel(Tweener sequence, const Ref<Label>& label, const std::string& text) const {
  if (!label) return sequence;
  return sequence
      .AppendCallback([label, text] {
        if (!label) return;
        label->SetText(text);
        label->node().transform().SetLocalScale(0);
        label->node().SetActive(true);
      })
      .Append(ScaleUp(label->node()));
}

// Runs at the time of the tap and only queues work. Widgets are filled inside callbacks because
// the same container may still show the previous item of its kind until `HideContents` has run. An
// item that can't be found is logged and the sequence comes back unchanged.
Tweener LootboxPopup::AppendStep(Tweener sequence, Step step, int index) {
  const Ref<UIController> ui = UIController::instance();
  switch (step) {
    case Step::Weapon: {
      const auto weapon = WeaponController::GetWeapon(_weaponRewards[index].weaponIndex);
      if (!weapon) {
        Log::Error("[LootboxPopup] There is no weapon of kind {}.", _weaponRewards[index].weaponIndex);
        return sequence;
      }
      sequence = sequence.AppendCallback([this, weapon, ui] {
        if (_weaponBG && ui) _weaponBG->SetColor(ui->GetRarityColor(static_cast<int>(weapon->rarity)));
        SetSprite(_weaponImage, weapon->GetInventoryIcon(1));
        SetText(_weaponNameText, weapon->itemName());
        SetScale(_weaponBG, 0);
        SetScale(_weaponNameText, 0);
        // The container goes back to full size because the previous tap may have shrunk it to 0;
        // the parts inside start at 0 and grow one by one.
        SetScale(_weaponContainer, 1);
        SetShown(_weaponContainer, true);
      });
      if (_weaponBG) sequence = sequence.Append(ScaleUp(_weaponBG->node()));
      if (_weaponNameText) sequence = ScaleUpOverlapped(sequence, _weaponNameText->node());
      return sequence;
    }
    case Step::Machine: {
      const auto machine = WeaponController::LoadMachineVariableTemplate(_machineRewards[index].id);
      if (!machine) {
        Log::Error("[LootboxPopup] There is no machine {}.", _machineRewards[index].id);
        return sequence;
      }
      sequence = sequence.AppendCallback([this, machine] {
        SetSprite(_machineIcon, machine->chassis);
        SetText(_machineText, SVLocalization::GetTranslation(machine->machineName));
        SetScale(_machineIcon, 0);
        SetScale(_machineText, 0);
        SetScale(_machineContainer, 1);
        SetShown(_machineContainer, true);
      });
      if (_machineIcon) sequence = sequence.Append(ScaleUp(_machineIcon->node()));
      if (_machineText) sequence = sequence.Append(ScaleUp(_machineText->node()));
      return sequence;
    }
    case Step::Cosmetic: {
      const CosmeticReward& reward = _cosmeticRewards[index];
      const auto loader = CosmeticLoader::instance();
      CosmeticItem* item = loader ? loader->GetCosmeticItem(reward.type, reward.id) : nullptr;
      if (!item) {
        Log::Error("[LootboxPopup] There is no cosmetic {}.", reward.id);
        return sequence;
      }
      // Icon and name are read now and captured, so the delayed callback doesn't depend on the raw
      // item pointer.
      sequence = sequence.AppendCallback([this, icon = item->icon(), name = item->name()] {
        SetSprite(_cosmeticIcon, icon);
        SetText(_cosmeticText, name);
        SetScale(_cosmeticIcon, 0);
        SetScale(_cosmeticText, 0);
        SetScale(_cosmeticContainer, 1);
        SetShown(_cosmeticContainer, true);
      });
      if (_cosmeticIcon) sequence = sequence.Append(ScaleUp(_cosmeticIcon->node()));
      if (_cosmeticText) sequence = sequence.Append(ScaleUp(_cosmeticText->node()));
      return sequence;
    }
    case Step::ShardPage: {
      // Both ends are inclusive, and the last page is cut to the stacks that remain. With 7 stacks
      // and, say, 5 a page, page 1 runs from 5 to 6.
      const int first = index * SHARDS_PER_PAGE;
      const int last = std::min(first + SHARDS_PER_PAGE, static_cast<int>(_shardRewards.size())) - 1;
      // The last page's rows go once the new page takes over; until then they shrink away with their container.
      std::vector<Ref<Node>> previous = std::exchange(_shardRows, {});
      // The tiles are built now, not in the callback, because the loop below needs their nodes to
      // queue the tweens. They start at scale 0, so they stay unseen while the old page shrinks.
      FillShardPage(first, last);
      sequence = sequence.AppendCallback([this, previous] {
        for (const Ref<Node>& row : previous) {
          if (row) Destroy(*row);
        }
        SetScale(_shardsContainer, 1);
        SetShown(_shardsContainer, true);
      });
      for (const Ref<Node>& tile : _shardPreviews) {
        if (tile) sequence = sequence.Append(ScaleUp(*tile));
      }
      return sequence;
    }
    case Step::ShardUnlock: {
      // The shared pointer is captured by the callback, which keeps the item alive until it is
      // shown.
      const std::shared_ptr<IShardable> item = _shardUnlocks[index];
      sequence = sequence.AppendCallback([this, item] {
        SetSprite(_shardableImage, item->shardSprite());
        SetText(_shardableText, item->shardName());
        SetScale(_shardUnlockTitle, 0);
        SetScale(_shardableContainer, 0);
        SetScale(_shardableText, 0);
        SetScale(_shardUnlockContainer, 1);
        SetShown(_shardUnlockContainer, true);
      });
      if (_shardUnlockTitle) sequence = sequence.Append(ScaleUp(_shardUnlockTitle->node()));
      if (_shardableContainer) sequence = ScaleUpOverlapped(sequence, *_shardableContainer);
      if (_shardableText) sequence = ScaleUpOverlapped(sequence, _shardableText->node());
      return sequence;
    }
    case Step::Booster: {
      const BoosterType booster = _boosterRewards[index];
      sequence = sequence.AppendCallback([this, booster, ui] {
        // An upgrade wears its base booster's icon: the list holds one a stored booster.
        const int entry = static_cast<int>(BoosterTypeExtensions::GetBase(booster)) - 1;
        if (ui && entry >= 0 && entry < static_cast<int>(ui->boosterSprites.size())) {
          SetSprite(_boosterIcon, ui->boosterSprites[entry]);
        } else {
          Log::Warning("[LootboxPopup] No sprite for booster {}.", static_cast<int>(booster));
        }
        SetText(_boosterText, "<size=150%>" + BoosterTypeExtensions::GetName(booster) + "</size>\n" +
                                  BoosterTypeExtensions::GetDescription(booster));
        // Here the container itself grows, with icon and text inside it, so it starts at 0 and not
        // at 1 as in the steps above.
        SetScale(_boosterContainer, 0);
        SetShown(_boosterContainer, true);
      });
      if (_boosterContainer) sequence = sequence.Append(ScaleUp(*_boosterContainer));
      return sequence;
    }
    case Step::Coins: return AppendLabel(sequence, _rewardText, "+ <sprite=0> " + ToCommaString(_coinReward));
    case Step::Gems: return AppendLabel(sequence, _rewardText, "+ <sprite=1> " + ToCommaString(_gemReward));
    case Step::Unlock: return AppendLabel(sequence, _rewardText, _unlockRewards[index]);
    case Step::Energy:
      return AppendLabel(sequence, _energyText,
                         "<color=#56CB00>+ " + std::to_string(_energyReward) + " </color><sprite=0 color=#56CB00>");
  }
  return sequence;
}

// Fills `_shardPreviews` with tiles for the stacks from `first` to `last`, both included. The list
// is cleared before the check, so a failed call leaves no tiles of an older page for `AppendStep`
// to animate.
void LootboxPopup::FillShardPage(int first, int last) {
  _shardPreviews.clear();
  if (!_shardVerticalList || !_shardHorizontalList || !_shardTemplate || last < first) {
    return Log::Error("[LootboxPopup] No rows or tiles to show shards in.");
  }
  const int count = last - first + 1;
  // Small pages use a single row: `firstRow` then equals `count`, an index the loop never reaches,
  // so no second row starts. Larger ones split in two with the odd tile on top, so 7 tiles give 4
  // and 3.
  const int firstRow = count < SHARD_SINGLE_ROW_MAX ? count : (count + 1) / 2;
  Node* row = nullptr;
  for (int i = 0; i < count; ++i) {
    if (i == 0 || i == firstRow) {
      row = &Instantiate(*_shardHorizontalList, {.parent = _shardVerticalList.get()});
      row->SetActive(true);
      // Rows are recorded so that the next shard page can destroy them, even one in a later
      // showing. The tiles are their children and need no record of their own for that.
      _shardRows.emplace_back(row);
    }
    const Shard& stack = *_shardRewards[first + i];
    Node& tile = Instantiate(*_shardTemplate, {.parent = row});
    const IShardable& item = *stack.shardable();
    // These paths must match the names of the template's children; a child that isn't found is
    // passed over and keeps what the template holds.
    if (Node* icon = tile.Find("Container/WeaponContainer/Icon")) {
      icon->RequireComponent<Image>().SetSprite(item.shardSprite());
    }
    if (Node* name = tile.Find("Container/Text")) name->RequireComponent<Label>().SetText(item.shardName());
    if (Node* quantity = tile.Find("Container/QuantityText")) {
      quantity->RequireComponent<Label>().SetText(std::to_string(stack.numShards()) + "x");
    }
    tile.transform().SetLocalScale(0);
    tile.SetActive(true);
    _shardPreviews.emplace_back(&tile);
  }
}

void LootboxPopup::OfferCoinBonus(int coinBonus) {
  const auto popups = PopupController::instance();
  const Ref<AdBonusPopup> offer = popups ? popups->adCoinPopup() : nullptr;
  if (!offer) {
    Log::Error("[LootboxPopup] No coin bonus popup to offer {} coins in.", coinBonus);
    // Marked as offered before the tap is repeated, or that tap would come straight back here
    // without end. With the mark set it closes the popup.
    _hasOfferedCoinBonus = true;
    return TapAnywhereAction();
  }
  // Holds back taps on the chest until the offer's close callback clears it.
  _isOfferingCoinBonus = true;
  // The callbacks may run after this popup is gone, so they hold a reference that they can test,
  // not a bare `this`.
  const Ref<LootboxPopup> self = this;
  offer->Show(
      &_coinAdBonusTitle, fmt::format("+<sprite=0> {}", coinBonus), _placement + "_BONUS", "coin_bonus_offer",
      _isCoinBonusFree,
      [self, coinBonus](bool didShowAd) {
        if (!self) return;
        // Coins are added only when the ad was shown, while `_onBonusClaim` hears of either
        // outcome.
        if (didShowAd) CoinsController::instance()->coins().Add(coinBonus, self->_placement + "_adbonus");
        if (self->_onBonusClaim) self->_onBonusClaim(didShowAd);
      },
      [self] {
        if (!self) return;
        // Both flags must change before the tap is repeated: with `_isOfferingCoinBonus` still set
        // it would be ignored, and without `_hasOfferedCoinBonus` it could open the offer again.
        self->_hasOfferedCoinBonus = true;
        self->_isOfferingCoinBonus = false;
        self->TapAnywhereAction();
      });
}

// Ends every reveal, the opening included, and lets the next tap move on. Only after the last one
// does the prompt change to closing and the music return to its usual volume.
void LootboxPopup::OnAnimationComplete() {
  _isAnimating = false;
  if (!_isAllOpen) return;
  SetText(_actionText, SVLocalization::GetTranslation("TAP_TO_CLOSE"));
  SoundManager::SetMusicVolume(MUSIC_VOLUME);
}

}  // namespace sv
