/*
 * Requests the scores of one board and shows them in a pool of rows. `Show` resets the list to its
 * loading state, sends the request and opens the popup; the answer arrives in `OnScores`, which
 * either shows the error or fills the rows and uncovers the list. `_isEvent` decides the header,
 * the row template and whether rewards are looked up, and `_requestCount` ties an answer to the
 * opening that asked for it.
 */
#include "liveops/leaderboard/leaderboard_popup.h"

#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "gamedata/backend/backend_loader.h"
#include "liveops/events/event_info.h"
#include "liveops/events/events_controller.h"
#include "liveops/leaderboard/leaderboard_player_display.h"

namespace sv {
namespace {

const EventInfo* CurrentEvent() {
  const EventsController* events = EventsController::instance();
  return events ? events->eventInfo().get() : nullptr;
}

}  // namespace

SV_COMPONENT(LeaderboardPopup);

void LeaderboardPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("playerTemplateWithRewards", playerTemplateWithRewards);
  fields("playerTemplateWithoutRewards", playerTemplateWithoutRewards);
  fields("headerWithRewards", headerWithRewards);
  fields("headerWithoutRewards", headerWithoutRewards);
  fields("noPlayersFound", noPlayersFound);
  fields("listContainer", listContainer);
  fields("listOverlay", listOverlay);
  fields("errorText", errorText);
  fields("loadingIcon", loadingIcon);
  fields("addFakePlayers", addFakePlayers);
}

void LeaderboardPopup::Show(std::string leaderboardKey, bool isEvent, std::function<void()> onClose) {
  _onClose = std::move(onClose);
  _isEvent = isEvent;
  _leaderboardKey = std::move(leaderboardKey);
  PrepareList();
  // Counted before the error branches too, so that an answer still under way for an earlier board
  // cannot replace the error text.
  const int request = ++_requestCount;
  BackendLoader* backend = BackendLoader::instance();
  if (isEvent && !CurrentEvent()) {
    Log::Warning("[LeaderboardPopup] There is no current event to show the board of.");
    ShowError();
  } else if (!backend) {
    Log::Error("[LeaderboardPopup] No backend to ask for {}.", _leaderboardKey);
    ShowError();
  } else {
    backend->GetLeaderboard(_leaderboardKey, [self = Ref(this), request](const std::vector<ScoreEntry>* scores) {
      // The popup may be destroyed, or shown for another board, before the answer comes. If
      // request 1 is answered after request 2 was sent, 1 no longer equals the count and the
      // answer is dropped.
      if (self && request == self->_requestCount) self->OnScores(scores);
    });
  }
  OpenPopup("leaderboard");
}

void LeaderboardPopup::PrepareList() {
  if (listOverlay) listOverlay->SetActive(true);
  if (loadingIcon) loadingIcon->SetActive(true);
  if (errorText) errorText->node().SetActive(false);
  if (noPlayersFound) noPlayersFound->SetActive(false);
  if (headerWithRewards) headerWithRewards->SetActive(_isEvent);
  if (headerWithoutRewards) headerWithoutRewards->SetActive(!_isEvent);
}

void LeaderboardPopup::ShowError() {
  if (listOverlay) listOverlay->SetActive(true);
  if (loadingIcon) loadingIcon->SetActive(false);
  if (errorText) errorText->node().SetActive(true);
}

void LeaderboardPopup::OnScores(const std::vector<ScoreEntry>* scores) {
  if (!scores) return ShowError();
  if (noPlayersFound) noPlayersFound->SetActive(scores->empty());
  FillRows(*scores);
  if (listOverlay) listOverlay->SetActive(false);
}

void LeaderboardPopup::FillRows(const std::vector<ScoreEntry>& scores) {
  // The two templates differ in their columns, so rows of the other kind of board are made anew.
  if (_displaysHaveRewards != _isEvent) {
    for (const Ref<LeaderboardPlayerDisplay>& display : _displays) {
      if (display) Destroy(display->node());
    }
    _displays.clear();
    _displaysHaveRewards = _isEvent;
  }
  const Ref<LeaderboardPlayerDisplay>& rowTemplate =
      _isEvent ? playerTemplateWithRewards : playerTemplateWithoutRewards;
  // Looked up again because the event may have ended since the request. The rows then keep the
  // template with rewards, but their rewards text is empty.
  const EventInfo* event = _isEvent ? CurrentEvent() : nullptr;
  for (size_t i = 0; i < scores.size(); ++i) {
    const LootboxReward* reward = event ? event->GetRankReward(scores[i].globalRank) : nullptr;
    // Rows are made only when the pool is too small: with 7 rows kept and 10 scores, three are
    // added.
    if (i >= _displays.size()) {
      if (!rowTemplate || !listContainer) return Log::Error("[LeaderboardPopup] No row to show the scores in.");
      _displays.push_back(&Instantiate(*rowTemplate, {.parent = &listContainer->node()}));
    }
    _displays[i]->SetInfo(scores[i], static_cast<int>(i), reward);
  }
  // Rows left over from a longer list are hidden, not destroyed: with 10 rows and 7 scores, rows 7
  // to 9 go dark until a later `SetInfo` activates them again.
  for (size_t i = scores.size(); i < _displays.size(); ++i) _displays[i]->node().SetActive(false);
}

}  // namespace sv
