/*
 * Fills one leaderboard row from a score entry and then activates its node. Rows are used again
 * for other scores, so `SetInfo` sets background, colour, texts and reward anew on each call
 * instead of relying on what the row showed before. A label or image that is not set is skipped.
 */
#include "liveops/leaderboard/leaderboard_player_display.h"

#include "core/helpers/number_format.h"
#include "economy/rewards/lootbox_reward.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "gamedata/backend/backend_loader.h"
#include "ui/localization/sv_localization.h"

namespace sv {

SV_COMPONENT(LeaderboardPlayerDisplay);

void LeaderboardPlayerDisplay::Describe(Fields& fields) {
  fields("bg", bg);
  fields("evenBgSprite", evenBgSprite);
  fields("oddBgSprite", oddBgSprite);
  fields("playerColor", playerColor);
  fields("placeText", placeText);
  fields("playerNameText", playerNameText);
  fields("scoreText", scoreText);
  fields("rewardsText", rewardsText);
}

std::string LeaderboardPlayerDisplay::RewardText(const LootboxReward& reward) {
  std::string text;
  if (reward.coinReward > 0) text = "<sprite=0>" + ToCommaString(reward.coinReward);
  // Only a second line needs the break: 500 coins and 20 gems give "<sprite=0>500\n<sprite=1>20",
  // while 20 gems alone give "<sprite=1>20".
  if (reward.gemReward > 0) text += (text.empty() ? "<sprite=1>" : "\n<sprite=1>") + ToCommaString(reward.gemReward);
  return text;
}

void LeaderboardPlayerDisplay::SetInfo(const ScoreEntry& score, int index, const LootboxReward* reward) {
  if (bg) bg->SetSprite(index % 2 == 0 ? evenBgSprite : oddBgSprite);
  const BackendLoader* backend = BackendLoader::instance();
  const std::optional<std::string> playerId = backend ? backend->backendID() : std::nullopt;
  // Without a backend or an ID, no row counts as the player's own. White is set explicitly so that
  // a row used before for the player loses the colour.
  const Color color = playerId && *playerId == score.playerId ? playerColor : Color::White();
  for (const Ref<Label>& label : {placeText, playerNameText, scoreText, rewardsText}) {
    if (label) label->SetColor(color);
  }
  if (placeText) placeText->SetText(ToCommaString(score.globalRank));
  if (playerNameText) {
    // Markup is on only for the translated placeholder. It is set each time because the row may
    // have held the other kind of name before.
    playerNameText->SetRichText(score.displayName.empty());
    playerNameText->SetText(score.displayName.empty() ? SVLocalization::GetTranslation("LEADERBOARD_ANONYMOUS")
                                                      : score.displayName);
  }
  if (scoreText) scoreText->SetText(ToCommaString(score.score));
  // A row that showed another board's reward must not keep it.
  if (rewardsText) rewardsText->SetText(reward ? RewardText(*reward) : "");
  node().SetActive(true);
}

}  // namespace sv
