/*
 * Keeps a counter and a last-sent time per event name, and stores them as JSON in Prefs under a
 * key made from the database id. Counters are loaded on construction and changed in memory; they
 * reach storage only when Save is called. Two flags follow each change: m_isDirty for storage and
 * isCacheStale for the list of registered names. EventDatabase is a handle, and handles with the
 * same id share one instance.
 */
#include "services/events/event_database.h"

#include <cmath>
#include <stdexcept>

#include "core/json.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"

namespace sv {
namespace {

constexpr int64_t TICKS_PER_SECOND = 10'000'000;
// From 0001-01-01 to 1970-01-01.
constexpr int64_t EPOCH_TICKS = 621'355'968'000'000'000;
// Covers bits 0 to 61, leaving the top two for the kind.
constexpr int64_t TICKS_MASK = (int64_t{1} << 62) - 1;
constexpr int64_t UTC_KIND = int64_t{1} << 62;

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

using Instances = std::map<std::string, std::shared_ptr<EventDatabaseInstance>>;

}  // namespace

void EventMetaData::OnSent() {
  ++m_registerCount;
  lastRegister = Time::wallClock();
}

void EventMetaData::Reset() {
  m_registerCount = 0;
  lastRegister.reset();
}

std::string EventMetaData::ToString() const {
  return fmt::format("name = '{}' | registerCount = '{}' | lastRegister = '{}'", m_name, m_registerCount,
                     lastRegister ? fmt::format("{:.3f}", *lastRegister) : "");
}

int64_t EventMetaData::Pack(double epochSeconds) {
  // Whole seconds apart, as ticks since 1970 need more digits than a double has.
  const double whole = std::floor(epochSeconds);
  // The floor keeps the fraction positive before 1970 as well: -0.25 splits into -1 and 0.75,
  // giving EPOCH_TICKS - 10,000,000 + 7,500,000, which is 2,500,000 ticks before the epoch.
  const auto ticks = EPOCH_TICKS + static_cast<int64_t>(whole) * TICKS_PER_SECOND +
                     std::llround((epochSeconds - whole) * TICKS_PER_SECOND);
  return (ticks & TICKS_MASK) | UTC_KIND;
}

double EventMetaData::Unpack(int64_t packed) {
  const int64_t ticks = (packed & TICKS_MASK) - EPOCH_TICKS;
  // Whole seconds apart from the rest, as a double cannot hold every tick of a far date.
  const int64_t seconds = ticks / TICKS_PER_SECOND;
  // Quotient and remainder carry the same sign, so earlier times add up too: -2,500,000 ticks give
  // 0 and -0.25.
  return static_cast<double>(seconds) + static_cast<double>(ticks % TICKS_PER_SECOND) / TICKS_PER_SECOND;
}

EventDatabaseInstance::EventDatabaseInstance(std::string id)
    : id(std::move(id)), storageKey("EVENT_DATABASE_" + this->id) {
  // Reads the member because the parameter has already been moved from.
  if (IsBlank(this->id)) throw std::invalid_argument("Please, pass in a valid id");
  Load();
}

void EventDatabaseInstance::Load() {
  const std::string text = Prefs::GetString(storageKey);
  if (text.empty()) return;
  const auto stored = ParseObject(text, storageKey);
  const Json* list = stored ? FindMember(*stored, "m_serializedMetaData") : nullptr;
  if (!list || !list->is_array()) {
    return Log::Error("[EventDatabase] '{}' holds no counters that can be read; it starts empty", storageKey);
  }
  for (const Json& record : *list) {
    const auto name = ValueAs<std::string>(record.value("m_name", Json()));
    if (!name || IsBlank(*name)) continue;
    EventMetaData counter(*name);
    // A record without a readable count is kept at 0, and Save will then leave it out.
    counter.m_registerCount = ValueAs<int>(record.value("m_registerCount", Json())).value_or(0);
    if (const auto packed = ValueAs<int64_t>(record.value("m_lastRegister", Json()))) {
      counter.m_lastRegister = *packed;
      counter.lastRegister = EventMetaData::Unpack(*packed);
    }
    // If a name is stored twice, the later record wins.
    m_metaData.insert_or_assign(*name, std::move(counter));
  }
}

EventMetaData& EventDatabaseInstance::GetMetaData(const std::string& eventName) {
  if (IsBlank(eventName)) throw std::invalid_argument("The name of an event can't be null or empty");
  // Creates a counter at zero for an unknown name. That alone does not mark the database dirty, as
  // Save skips zero counts anyway.
  return m_metaData.try_emplace(eventName, eventName).first->second;
}

void EventDatabaseInstance::Register(const std::string& eventName) {
  GetMetaData(eventName).OnSent();
  m_isDirty = true;
  isCacheStale = true;
}

void EventDatabaseInstance::ResetMetaData(const std::string& eventName) {
  // Looks the name up directly instead of through GetMetaData, so resetting an unknown name
  // creates nothing and a blank one does not throw.
  const auto found = m_metaData.find(eventName);
  if (found == m_metaData.end()) return;
  found->second.Reset();
  m_isDirty = true;
  isCacheStale = true;
}

void EventDatabaseInstance::Save() {
  if (!m_isDirty) return;
  m_isDirty = false;
  Json list = Json::array();
  for (auto& [name, counter] : m_metaData) {
    // Leaving out zero counts is how a reset event disappears from storage at the next save.
    if (counter.registerCount() <= 0) continue;
    // The packed form is refreshed only here; OnSent and Reset touch just lastRegister.
    if (counter.lastRegister) counter.m_lastRegister = EventMetaData::Pack(*counter.lastRegister);
    list.push_back(
        {{"m_name", name}, {"m_registerCount", counter.m_registerCount}, {"m_lastRegister", counter.m_lastRegister}});
  }
  Prefs::SetString(storageKey, Dump(Json{{"m_serializedMetaData", std::move(list)}}));
  Prefs::Flush();
}

const std::vector<std::string>& EventDatabaseInstance::GetAllRegisteredEvents() {
  // The vector is refilled in place, so a reference from an earlier call shows the new names after
  // this one.
  if (isCacheStale) {
    m_cachedEventsSent.clear();
    for (const auto& [name, counter] : m_metaData) {
      if (counter.hasBeenRegistered()) m_cachedEventsSent.push_back(name);
    }
    isCacheStale = false;
  }
  return m_cachedEventsSent;
}

void EventDatabaseInstance::ResetAllMetaData() {
  // Counters are zeroed, not erased, so references handed out by GetMetaData stay usable.
  for (auto& [name, counter] : m_metaData) counter.Reset();
  Prefs::DeleteKey(storageKey);
  // The stored key is already gone, but the next Save still runs and writes a list without the
  // reset counters.
  m_isDirty = true;
  isCacheStale = true;
}

EventDatabase::EventDatabase(const std::string& id) {
  // For a blank id the constructor below throws and the slot stays null, so another attempt throws
  // again instead of sharing a null instance.
  auto& instance = Global<Instances>()[id];
  if (!instance) instance = std::make_shared<EventDatabaseInstance>(id);
  m_instance = instance;
}

}  // namespace sv
