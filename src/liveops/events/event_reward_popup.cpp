/*
 * Shows an ended event's result and pays its reward once. Show resets what the last showing left,
 * opens the popup and waits 0.5 seconds before ShowRewards; RevealRoutine then builds the tiles,
 * plays one tween sequence and ends in OnRevealComplete, which brings the claim button.
 * ClaimRewards works only from that point, and grants before it calls back and closes. `_reveal`
 * holds the handle of the latest routine, so that a new Show can stop it.
 */
#include "liveops/events/event_reward_popup.h"

#include "core/helpers/number_format.h"
#include "economy/rewards/reward_grant.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/text/unicode.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/events/event_info.h"
#include "ui/localization/localization.h"
#include "ui/localization/localization_variable.h"
#include "ui/localization/sv_localization.h"
#include "ui/sound/sound_manager.h"

namespace sv {

SV_COMPONENT(EventRewardPopup);

namespace {

constexpr float REVEAL_DELAY = 0.5f;

}  // namespace

void EventRewardPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("claimButton", _claimButton);
  fields("titleText", _titleText);
  fields("placeText", _placeText);
  fields("contents", _contents);
  fields("rewardsBG", _rewardsBG);
  fields("rewardsScrollRect", _rewardsScrollRect);
  fields("rewardsContainer", _rewardsContainer);
  fields("rewardsAnimationPosition", _rewardsAnimationPosition);
  fields("shardTemplate", _shardTemplate);
  fields("weaponTemplate", _weaponTemplate);
  fields("cosmeticTemplate", _cosmeticTemplate);
  fields("gemTemplate", _gemTemplate);
  fields("coinTemplate", _coinTemplate);
  fields("energyTemplate", _energyTemplate);
  fields("rewardShowDuration", _rewardShowDuration);
  fields("eventNameVariable", _eventNameVariable);
  fields("eventPlaceVariable", _eventPlaceVariable);
  fields.Action("ClaimRewards", [this] { ClaimRewards(); });
}

void EventRewardPopup::OnCreate() {
  // Before any show has moved them.
  if (_contents) _rewardsFinalPosition = _contents->anchoredPosition();
  if (_rewardsContainer) _rowStartPosition = _rewardsContainer->anchoredPosition();
}

void EventRewardPopup::Show(const EventInfo& info, std::string placement, std::function<void()> onClaim,
                            std::function<void()> onClose) {
  // Wakes it, so that the authored places are known before anything moves.
  node().SetActive(true);
  _placement = std::move(placement);
  _hasClaimed = false;
  _isRevealed = false;
  // Copied, so that the claim does not depend on `info` still being there; a rank without a reward
  // leaves `_reward` empty, which SetupRewards and GrantContents both allow for.
  const LootboxReward* reward = info.GetRankReward(info.endEventRank);
  _reward = reward ? std::optional(*reward) : std::nullopt;

  const Language& language = Localization::language();
  // Both variables are set before the translations below are looked up, so that a text using them
  // reads this event and not the last one shown.
  if (_eventNameVariable) _eventNameVariable->SetValue(info.GetLocalizedName(language.code));
  // The English suffixes mean nothing in Arabic, whose text says "place" before the number.
  const int place = info.endEventRank;
  if (_eventPlaceVariable) {
    _eventPlaceVariable->SetValue(language.isArabic() ? std::to_string(place) : ToOrdinalSuffixString(place));
  }
  // A heading, in capitals like every other, whatever case the event's name came in.
  if (_titleText) {
    _titleText->SetText(
        RichText::MapCharacters(SVLocalization::GetTranslation("LEADERBOARD_EVENT_END"), ToUpperCharacter));
  }
  if (_placeText) _placeText->SetText(SVLocalization::GetTranslation("LEADERBOARD_PLACE_DESC"));

  // A second show starts over: the last one's tiles go, and nothing stays where its reveal left it.
  _reveal.Stop();
  // The sequence is a tween of this component, apart from the routine that awaits it; left
  // running, its end would call OnRevealComplete and bring the claim button too early.
  Tweens::Kill(*this);
  _isAnimating = false;
  ClearTiles();
  if (_claimButton) _claimButton->SetActive(false);
  if (_rewardsScrollRect) _rewardsScrollRect->SetEnabled(false);
  if (_rewardsBG) {
    Tweens::Kill(*_rewardsBG);
    _rewardsBG->SetAlpha(0);
  }
  if (_rewardsContainer) {
    Tweens::Kill(_rewardsContainer->node());
    _rewardsContainer->SetAnchoredPosition(_rowStartPosition);
  }
  if (_contents) {
    Tweens::Kill(_contents->node());
    _contents->SetAnchoredPosition(_rewardsAnimationPosition);
  }

  _onClaim = std::move(onClaim);
  _onClose = std::move(onClose);
  OpenPopup();
  // The popup goes in as a parameter, not a capture: parameters are kept in the coroutine's frame,
  // while captures would die with this temporary lambda. It is tested after the wait, as the popup
  // may be gone by then.
  _reveal = StartRoutine([](Ref<EventRewardPopup> self) -> Routine {
    co_await Seconds(REVEAL_DELAY);
    if (self) self->ShowRewards();
  }(this));
}

// Replaces the handle of the finished wait, so that a Show during the reveal stops the reveal
// itself.
void EventRewardPopup::ShowRewards() { _reveal = StartRoutine(RevealRoutine()); }

void EventRewardPopup::ClearTiles() {
  for (const RewardContainer& shown : _rewardContainers) {
    if (shown.container) Destroy(shown.container->node());
  }
  _rewardContainers.clear();
  _numRewardsSpawned = 0;
}

void EventRewardPopup::SetupRewards() {
  const LootboxReward none;
  const LootboxReward& shown = _reward ? *_reward : none;
  Log::Info("Total num rewards: {}", RewardTiles::Count(shown));
  // ShowRewards can be called without a Show before it, so old tiles go here too, or the row would
  // hold both sets.
  ClearTiles();
  Node* row = _rewardsContainer ? &_rewardsContainer->node() : nullptr;
  RewardTiles::Make(shown,
                    {.shard = _shardTemplate,
                     .weapon = _weaponTemplate,
                     .cosmetic = _cosmeticTemplate,
                     .coins = _coinTemplate,
                     .gems = _gemTemplate,
                     .energy = _energyTemplate},
                    [this, row](const Ref<Node>& source, TemplateType type) -> Node& {
                      Node& made = Instantiate(*source, {.parent = row ? row : source->parent()});
                      made.SetActive(true);
                      _rewardContainers.push_back({type, RectTransform::Of(made)});
                      ++_numRewardsSpawned;
                      return made;
                    });
  for (const RewardContainer& tile : _rewardContainers) {
    // Scaled to zero in the same step that makes them, so that no tile is seen at full size during
    // the frame RevealRoutine waits.
    if (tile.container) tile.container->transform().SetLocalScale(0);
  }
}

Routine EventRewardPopup::RevealRoutine() {
  SetupRewards();
  _isAnimating = true;
  _activateScrollRect = false;
  co_await NextFrame();

  const float tileWidth =
      _shardTemplate && RectTransform::Of(*_shardTemplate) ? RectTransform::Of(*_shardTemplate)->width() : 150;
  // Without a scroll view, three tiles count as the visible width: 3 * 150 = 450 when the shard
  // template gives no width either.
  const float viewWidth = _rewardsScrollRect ? _rewardsScrollRect->viewport().width() : 3 * tileWidth;
  std::vector<Ref<RectTransform>> tiles;
  tiles.reserve(_rewardContainers.size());
  for (const RewardContainer& tile : _rewardContainers) tiles.push_back(tile.container);
  const Tweener fade = _rewardsBG ? UiTweens::Fade(*_rewardsBG, 1, _rewardShowDuration) : Tweener();
  Tweener sequence = RewardTiles::AppendReveal(Tweens::Sequence(*this), tiles, tileWidth, viewWidth,
                                               _rewardsContainer.get(), _rewardShowDuration, _activateScrollRect, fade);
  // With no tiles to come in alongside, the fade becomes a step of its own before the contents
  // slide.
  if (tiles.empty() && fade.isActive()) sequence = sequence.Append(fade);
  if (_contents) {
    sequence = sequence.Append(UiTweens::AnchoredMove(_contents->node(), _rewardsFinalPosition, _rewardShowDuration));
  }
  sequence.OnComplete([this] { OnRevealComplete(); }, this);
  co_await sequence;
}

void EventRewardPopup::OnRevealComplete() {
  _isAnimating = false;
  _isRevealed = true;
  // RevealRoutine clears `_activateScrollRect` and only AppendReveal can turn it true, so
  // scrolling stays off unless the reveal asked for it.
  if (_activateScrollRect && _rewardsScrollRect) _rewardsScrollRect->SetEnabled(true);
  if (_claimButton) _claimButton->SetActive(true);
}

void EventRewardPopup::ClaimRewards() {
  if (!_isRevealed || _hasClaimed || !isOpen()) return;
  // Set before the grant and the callback, so that a claim made from inside either one returns at
  // the check above and pays nothing.
  _hasClaimed = true;
  GrantContents();
  if (_onClaim) _onClaim();
  ClosePopup();
}

void EventRewardPopup::GrantContents() {
  // Leaves only the grant: ClaimRewards still runs `_onClaim` and closes the popup.
  if (!_reward) return Log::Info("[EventRewardPopup] The place earned nothing: the event is let go.");
  LootboxReward toGive = *_reward;
  // A rank pays no machine, unlock or booster.
  toGive.machines.clear();
  toGive.unlockRewards.clear();
  toGive.boosters.clear();
  RewardGrant::Grant(toGive, GrantPath::EventReward, _placement);
  SoundManager::PlaySound("getcoins_2", false);
}

}  // namespace sv
