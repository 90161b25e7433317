/*
 * Counts events before passing them to a wrapped bus, and lets assets build and cache the parts on
 * demand. ScriptableDatabasedEventBus joins the database and the bus of two other assets, so those
 * naming the same pair share listeners and counts.
 */
#include "services/events/databased_event_bus.h"

#include "engine/prelude.h"

namespace sv {

SV_ASSET(ScriptableEventBus);
SV_ASSET(ScriptableEventDatabase);
SV_ASSET(ScriptableDatabasedEventBus);

void DatabasedEventBus::Send(EventPtr event) {
  if (event) {
    // Counted before delivery, so a listener that reads the counter finds this event included.
    m_database->Register(IEventExtensions::GetDefaultName(*event));
    m_database->Save();
  }
  m_eventBus->Send(std::move(event));
}

void DatabasedEventBus::SendWithName(EventPtr event, const std::string& name) {
  // A named send raises only the counter of the type and name together, not that of the type
  // alone.
  if (event && !IsBlank(name)) {
    m_database->Register(IEventExtensions::GetDefaultName(*event) + " " + name);
    m_database->Save();
  }
  m_eventBus->SendWithName(std::move(event), name);
}

const std::shared_ptr<EventBus>& ScriptableEventBus::bus() {
  if (!m_cachedEventBus) m_cachedEventBus = std::make_shared<EventBus>();
  return m_cachedEventBus;
}

void ScriptableEventDatabase::Describe(Fields& fields) { fields("id", m_id); }

const std::shared_ptr<EventDatabase>& ScriptableEventDatabase::database() {
  // A blank id makes this throw, and the cache then stays empty.
  if (!m_cachedDatabase) m_cachedDatabase = std::make_shared<EventDatabase>(m_id);
  return m_cachedDatabase;
}

void ScriptableDatabasedEventBus::Describe(Fields& fields) {
  fields("database", m_database);
  fields("eventBus", m_eventBus);
}

DatabasedEventBus& ScriptableDatabasedEventBus::bus() {
  if (!m_cachedPocoVersion) {
    if (!m_database || !m_eventBus) throw std::runtime_error(fmt::format("{} needs a database and a bus", assetPath));
    m_cachedPocoVersion = std::make_unique<DatabasedEventBus>(m_database->database(), m_eventBus->bus());
  }
  return *m_cachedPocoVersion;
}

}  // namespace sv
