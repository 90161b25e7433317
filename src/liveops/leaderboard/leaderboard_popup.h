#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/popups/base_popup.h"

namespace sv {

class Label;
class LeaderboardPlayerDisplay;
class RectTransform;
struct ScoreEntry;

/// The service's scores around the player on one board: the current event's, where each place shows what it earns,
/// or a fixed one without rewards. The rows are kept for the next opening, but only for a board of the same kind.
class LeaderboardPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  /// Asks the service for the board and opens at once, covering the list until the answer comes. An event's board
  /// without a current event shows the error text.
  void Show(std::string leaderboardKey, bool isEvent, std::function<void()> onClose = {});
  void Hide() { ClosePopup(); }
  /// The scores in the service's order, or null when it could not give them.
  void OnScores(const std::vector<ScoreEntry>* scores);

  const std::string& leaderboardKey() const { return _leaderboardKey; }
  bool isEvent() const { return _isEvent; }
  /// Every row made so far, shown or not.
  const std::vector<Ref<LeaderboardPlayerDisplay>>& displays() const { return _displays; }

 private:
  void PrepareList();
  void ShowError();
  void FillRows(const std::vector<ScoreEntry>& scores);

  Ref<LeaderboardPlayerDisplay> playerTemplateWithRewards, playerTemplateWithoutRewards;
  Ref<Node> headerWithRewards, headerWithoutRewards, noPlayersFound;
  Ref<RectTransform> listContainer;
  /// Over the list while it loads or failed.
  Ref<Node> listOverlay;
  Ref<Label> errorText;
  Ref<Node> loadingIcon;
  /// Kept for the authors; nothing reads it.
  bool addFakePlayers = false;

  bool _isEvent = false;
  std::string _leaderboardKey;
  std::vector<Ref<LeaderboardPlayerDisplay>> _displays;
  /// Which template made the rows of `_displays`.
  bool _displaysHaveRewards = false;
  /// Only the answer to the latest request fills the list.
  int _requestCount = 0;
};

}  // namespace sv
