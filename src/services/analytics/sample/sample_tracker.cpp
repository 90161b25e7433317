/*
 * Turns the start and end of a level into two example events and keeps a small user record beside
 * them. OnLevelStarted raises the count of games and saves the record before it sends, while
 * OnLevelCompleted only sends. Both replace `eventData` whole, so no key of the previous event is
 * left in it.
 */
#include "services/analytics/sample/sample_tracker.h"

#include "core/json.h"
#include "engine/base/math.h"

namespace sv {

SV_ASSET(SampleTracker);

void SampleUserData::Populate(EventData& userProperties) const {
  userProperties["gamesPlayed"] = gamesPlayed;
  userProperties["playerAlias"] = playerAlias;
  userProperties["deepLink"] = deepLink;
}

void SampleUserData::Write(Json& record) const {
  // Goes through Populate so that the saved record has the same keys as the reported properties.
  // Read looks for those names.
  EventData members;
  Populate(members);
  record.update(members.ToJson());
}

void SampleUserData::Read(const Json& record) {
  // A member that yields no value leaves the field as it was.
  gamesPlayed = Member<int>(record, "gamesPlayed").value_or(gamesPlayed);
  playerAlias = Member<std::string>(record, "playerAlias").value_or(playerAlias);
  deepLink = Member<std::string>(record, "deepLink").value_or(deepLink);
}

void SampleTracker::PopulateExtraEventData(std::string_view eventName, EventData& data) {
  // Matches anywhere in the name and in either case: "Session_Start" gets the flag,
  // "game_level_started" does not.
  if (Contains(ToLower(eventName), "session")) data["game_extra"] = true;
}

void SampleTracker::OnLevelStarted(int level) {
  // At the top of the int range the count stays put instead of overflowing.
  userData().gamesPlayed = SaturatingAdd(userData().gamesPlayed, 1);
  userData().Save();
  eventData = {{"level", level}};
  TrackEvent("game_level_started", &eventData, endpoint, false);
}

void SampleTracker::OnLevelCompleted(int level, bool didWin) {
  eventData = {{"level", level}, {"result", didWin ? "win" : "lose"}, {"floatValue", 4.99f}, {"bad value", {}}};
  TrackEvent("game_level_completed", &eventData, endpoint, false);
}

}  // namespace sv
