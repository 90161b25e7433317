/*
 * Holds undelivered events in memory and stores them in the preferences as JSON. Enqueue turns an
 * event's data into parallel lists of texts, Dequeue hands back the oldest entry, and Load and
 * Save move the whole queue in and out of storage. Enqueue and Dequeue only mark the queue dirty,
 * so a change lasts beyond this run only once Save is called.
 */
#include "services/analytics/module/track_event_cache_data_queue.h"

#include "core/json.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "services/analytics/json_list_utility.h"
#include "services/analytics/module/analytics_module.h"

namespace sv {
namespace {

// The key and the value at the same index belong together. A null is written as a marker text, so
// a real text equal to that marker comes back as null.
void Flatten(const EventData& data, std::vector<std::string>& keys, std::vector<std::string>& values) {
  keys.clear();
  values.clear();
  for (const auto& [key, value] : data) {
    keys.push_back(key);
    values.push_back(EventData::TextOf(value).value_or(std::string(AnalyticsModule::STRING_NULL_VALUE)));
  }
}

TrackEventCacheData ReadEntry(const Json& record) {
  TrackEventCacheData entry;
  entry.eventName = Member<std::string>(record, "eventName").value_or("");
  entry.m_eventDataKeys = JsonListUtility::ReadTexts(record, {"m_eventDataKeys", "eventDataKeys"});
  entry.m_eventDataValues = JsonListUtility::ReadTexts(record, {"m_eventDataValues", "eventDataValues"});
  entry.m_userDataKeys = JsonListUtility::ReadTexts(record, {"m_userDataKeys", "userDataKeys"});
  entry.m_userDataValues = JsonListUtility::ReadTexts(record, {"m_userDataValues", "userDataValues"});
  // Endpoints are stored as numbers, so renumbering the enum would send events already stored to
  // another endpoint.
  entry.endPoint = static_cast<ETrackingEndpoint>(Member<int>(record, "endPoint").value_or(0));
  return entry;
}

Json WriteEntry(const TrackEventCacheData& entry) {
  return {{"eventName", entry.eventName},
          {"m_eventDataKeys", entry.m_eventDataKeys},
          {"m_eventDataValues", entry.m_eventDataValues},
          {"m_userDataKeys", entry.m_userDataKeys},
          {"m_userDataValues", entry.m_userDataValues},
          {"endPoint", static_cast<int>(entry.endPoint)}};
}

}  // namespace

// Overwrites every field, which is what allows a spent entry to be used again without traces of
// its last event.
void TrackEventCacheData::Fill(std::string_view name, const EventData& eventData, const EventData& userData,
                               ETrackingEndpoint endpoint) {
  eventName = name;
  endPoint = endpoint;
  Flatten(eventData, m_eventDataKeys, m_eventDataValues);
  Flatten(userData, m_userDataKeys, m_userDataValues);
}

EventData TrackEventCacheData::Rebuild(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  EventData data;
  for (size_t i = 0; i < keys.size(); ++i) {
    // A key without a value is treated as null, so a shorter list of values is never read past its
    // end.
    const std::string& text = i < values.size() ? values[i] : std::string(AnalyticsModule::STRING_NULL_VALUE);
    data[keys[i]] = text == AnalyticsModule::STRING_NULL_VALUE ? EventData::Value() : EventData::Value(text);
  }
  return data;
}

TrackEventCacheDataQueue TrackEventCacheDataQueue::Load() {
  TrackEventCacheDataQueue queue;
  const std::string text = Prefs::GetString(EVENTS_TO_TRACK_KEY);
  if (text.empty()) return queue;
  // A damaged queue is logged by the parser; the events in it are lost, and the next save replaces it.
  const std::optional<Json> record = ParseObject(text, "the analytics queue");
  if (!record) return queue;
  const Json& entries = ListMember(*record, "m_data");
  for (const Json& entry : entries) {
    // Anything in the list that is not an object is skipped, and the other events are kept.
    if (entry.is_object()) queue.m_data.push_back(ReadEntry(entry));
  }
  return queue;
}

void TrackEventCacheDataQueue::Enqueue(std::string_view eventName, const EventData& eventData,
                                       const EventData& userData, ETrackingEndpoint endPoint) {
  TrackEventCacheData entry;
  if (!m_pool.empty()) {
    entry = std::move(m_pool.back());
    m_pool.pop_back();
  }
  entry.Fill(eventName, eventData, userData, endPoint);
  m_data.push_back(std::move(entry));
  IsDirty = true;
}

const TrackEventCacheData& TrackEventCacheDataQueue::Dequeue() {
  // The entry is moved to the pool before its emptied place is erased. The reference returned
  // points into the pool, so finish with it before calling Enqueue or Dequeue again. Until the
  // next Save the stored queue still has this event, and a restart would bring it back.
  m_pool.push_back(std::move(m_data.front()));
  m_data.erase(m_data.begin());
  IsDirty = true;
  return m_pool.back();
}

void TrackEventCacheDataQueue::Save() {
  IsDirty = false;
  // Starts as an array, so that an empty queue is stored as an empty list and not as null. Spent
  // entries in the pool are not stored.
  Json entries = Json::array();
  for (const TrackEventCacheData& entry : m_data) entries.push_back(WriteEntry(entry));
  Prefs::SetString(EVENTS_TO_TRACK_KEY, Dump(Json{{"m_data", entries}}));
  Prefs::Flush();
}

}  // namespace sv
