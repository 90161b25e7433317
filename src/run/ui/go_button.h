#pragma once

#include <memory>

#include "ui/buttons/base_button.h"

namespace sv {

class IntVariable;

/// The hub's play button: checks that the player may play, may offer a booster first, and starts the run by
/// reloading the scene. A tap while the screens switch does nothing at all.
class GoButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;
  void StartGame();

  /// Whether the run about to start, counted from 0, is offered a booster.
  static bool IsBoosterOfferDue(int numGames, int first, int interval);

 private:
  void CheckEnergy();
  /// The endless level's board shows names: a player without one is asked, and may play on without.
  void AskForNickname();
  void ConfirmPlayingWithoutNickname();
  /// The energy offer, with only its gem offer.
  void ShowNotEnoughTickets();
  void OfferBooster();

  std::shared_ptr<IntVariable> _boosterEnabled;
  std::shared_ptr<IntVariable> _boosterNumGamesFirst;
  std::shared_ptr<IntVariable> _boosterNumGamesInterval;
  bool _isChallengeLevelButton = false;
};

}  // namespace sv
