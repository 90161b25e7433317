#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "services/events/event_bus.h"
#include "services/events/event_database.h"

namespace sv {

/// A bus that counts every event it sends in a database, under the event's class name and any name it was sent with,
/// and saves the database at each send.
class DatabasedEventBus : public IEventBus {
 public:
  DatabasedEventBus(std::shared_ptr<IEventDatabase> database, std::shared_ptr<IEventBus> eventBus)
      : m_database(std::move(database)), m_eventBus(std::move(eventBus)) {}

  void SendWithName(EventPtr event, const std::string& name) override;
  void Send(EventPtr event) override;
  ASender& SenderOf(const EventType& type, std::function<std::unique_ptr<ASender>()> make) override {
    return m_eventBus->SenderOf(type, std::move(make));
  }
  ASender* FindSender(const EventType& type) override { return m_eventBus->FindSender(type); }

  IEventDatabase& database() { return *m_database; }
  /// The counter of events of class `T` sent under `eventName`, or under no name when it is blank.
  template <class T>
  EventMetaData& GetMetaData(const std::string& eventName = {}) {
    return m_database->GetMetaData(GetMetaDataName<T>(eventName));
  }
  template <class T>
  void ResetMetaData(const std::string& eventName = {}) {
    m_database->ResetMetaData(GetMetaDataName<T>(eventName));
  }
  template <class T>
  static std::string GetMetaDataName(const std::string& eventName) {
    return IEventExtensions::GetMetaDataName(T::Type().fullName, eventName);
  }

 private:
  std::shared_ptr<IEventDatabase> m_database;
  std::shared_ptr<IEventBus> m_eventBus;
};

/// A bus that every asset naming it shares.
class ScriptableEventBus : public Asset {
 public:
  const std::shared_ptr<EventBus>& bus();

 private:
  std::shared_ptr<EventBus> m_cachedEventBus;
};

/// The database of the authored `id`, made on first use.
class ScriptableEventDatabase : public Asset {
 public:
  void Describe(Fields& fields) override;
  const std::string& id() const { return m_id; }
  const std::shared_ptr<EventDatabase>& database();

 private:
  std::string m_id;
  std::shared_ptr<EventDatabase> m_cachedDatabase;
};

/// A counting bus over an authored database and bus, made on first use.
class ScriptableDatabasedEventBus : public Asset {
 public:
  void Describe(Fields& fields) override;
  DatabasedEventBus& bus();

 private:
  std::shared_ptr<ScriptableEventDatabase> m_database;
  std::shared_ptr<ScriptableEventBus> m_eventBus;
  std::unique_ptr<DatabasedEventBus> m_cachedPocoVersion;
};

}  // namespace sv
