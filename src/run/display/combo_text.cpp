/*
 * Shows one phrase at a time: it grows, holds, shrinks and switches its label off. The label's
 * active state is also the busy flag, so Show takes nothing new until the shrinking ends.
 */
#include "run/display/combo_text.h"

#include "core/helpers/deferred_calls.h"
#include "economy/coins_controller.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/ui_tweens.h"
#include "run/display/in_game_screen.h"
#include "world/boulder/controls/controls_text.h"

namespace sv {
namespace {

constexpr float COMBO_GROW_SECONDS = 0.5f;
constexpr float COMBO_HOLD_SECONDS = 2;
constexpr float COMBO_PARTICLE_DELAY = 1;

}  // namespace

SV_COMPONENT(ComboText);

void ComboText::Describe(Fields& fields) {
  fields("inGameScreen", inGameScreen);
  fields("text", text);
  fields("particles", particles);
}

bool ComboText::isShowing() const { return text && text->node().activeSelf(); }

void ComboText::Show(const std::string& phrase, int coins, bool showParticles) {
  if (!text || isShowing()) return;
  if (inGameScreen && inGameScreen->controlsText && inGameScreen->controlsText->isShown()) return;
  Node& label = text->node();
  label.SetActive(true);
  std::string shown = phrase;
  if (coins > 0) {
    // The amount is added to the phrase only where it is also paid; without a wallet the phrase
    // shows alone.
    if (CoinsController* wallet = CoinsController::instance()) {
      shown += " " + wallet->activeCurrencySpriteString() + std::to_string(coins);
      wallet->AddRewardCoins(coins, CoinsController::RewardCoinSource::Combo);
    }
  }
  text->SetText(shown);
  Tweens::Kill(label);
  label.transform().SetLocalScale(0);
  Tweens::Scale(label, 1, COMBO_GROW_SECONDS).SetEase(Ease::InCirc);
  if (showParticles && particles) {
    CallInSeconds(*this, COMBO_PARTICLE_DELAY, [this] {
      // Asked again, as the particles may have gone during the delay.
      if (particles) particles->Play();
    });
  }
  // The delay counts from the same moment as the growth, so the phrase is at full size from 0.5 s
  // to 2 s and gone at 2.5 s.
  Tweens::Scale(label, 0, COMBO_GROW_SECONDS).SetDelay(COMBO_HOLD_SECONDS).OnComplete([&label] {
    label.SetActive(false);
  });
}

}  // namespace sv
