#pragma once

#include <memory>
#include <string>

#include "ui/buttons/base_button.h"

namespace sv {

class StringVariable;

/// Opens the leaderboard popup on the current event's board, or on a fixed one. It may first ask a player who has no
/// display name for one, and shows no board when the player declines.
class LeaderboardButton : public BaseButton {
 public:
  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  static void ShowBoard(const std::string& leaderboardKey, bool isEvent);

  bool isEvent = true;
  /// The board when `isEvent` is off.
  std::shared_ptr<StringVariable> leaderboardKey;
  bool showNicknamePopup = false;
};

}  // namespace sv
