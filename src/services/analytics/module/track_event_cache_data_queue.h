#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/a_scriptable_tracker.h"

namespace sv {

/// One event that waits to be delivered, with every value kept as text.
struct TrackEventCacheData {
  void Fill(std::string_view name, const EventData& eventData, const EventData& userData, ETrackingEndpoint endpoint);
  /// Values that were numbers or flags come back as text; null ones as null.
  EventData EventDataDict() const { return Rebuild(m_eventDataKeys, m_eventDataValues); }
  EventData UserDataDict() const { return Rebuild(m_userDataKeys, m_userDataValues); }

  std::string eventName;
  std::vector<std::string> m_eventDataKeys;
  std::vector<std::string> m_eventDataValues;
  std::vector<std::string> m_userDataKeys;
  std::vector<std::string> m_userDataValues;
  ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE;

 private:
  static EventData Rebuild(const std::vector<std::string>& keys, const std::vector<std::string>& values);
};

/// The events that have yet to be delivered, oldest first, kept in the preferences so that they survive a restart.
class TrackEventCacheDataQueue {
 public:
  static constexpr std::string_view EVENTS_TO_TRACK_KEY = "Analytics_Events_To_Track";

  /// Whatever was stored; an empty queue when nothing was, or when it cannot be read (which is logged).
  static TrackEventCacheDataQueue Load();

  void Enqueue(std::string_view eventName, const EventData& eventData, const EventData& userData,
               ETrackingEndpoint endPoint);
  /// The oldest. Only while it is not empty. Good until the next `Enqueue`.
  const TrackEventCacheData& Dequeue();
  /// Stores it, and has the preferences written at once.
  void Save();

  bool empty() const { return m_data.empty(); }
  size_t size() const { return m_data.size(); }
  bool IsDirty = false;

 private:
  std::vector<TrackEventCacheData> m_data;
  /// Spent entries, whose lists are used again.
  std::vector<TrackEventCacheData> m_pool;
};

}  // namespace sv
