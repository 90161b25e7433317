#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sv {

/// How often one event was registered, and when last.
class EventMetaData {
 public:
  explicit EventMetaData(std::string name = {}) : m_name(std::move(name)) {}

  const std::string& name() const { return m_name; }
  int registerCount() const { return m_registerCount; }
  bool hasBeenRegistered() const { return m_registerCount > 0; }
  /// In seconds since 1970, UTC.
  std::optional<double> lastRegister;

  void OnSent();
  void Reset();
  std::string ToString() const;

  /// Ticks of 100 ns since 0001-01-01, with the UTC kind in bit 62, as stored.
  static int64_t Pack(double epochSeconds);
  static double Unpack(int64_t packed);

 private:
  friend class EventDatabaseInstance;

  std::string m_name;
  int m_registerCount = 0;
  int64_t m_lastRegister = 0;
};

class IEventDatabase {
 public:
  virtual ~IEventDatabase() = default;
  virtual void Register(const std::string& eventName) = 0;
  virtual EventMetaData& GetMetaData(const std::string& eventName) = 0;
  virtual void ResetMetaData(const std::string& eventName) = 0;
  virtual void Save() = 0;
};

/// The counters of one id, kept in the preferences under "EVENT_DATABASE_" and the id. Main thread only.
class EventDatabaseInstance : public IEventDatabase {
 public:
  /// Throws `std::invalid_argument` for a blank id. Stored text that does not parse is logged and left for the first
  /// save to overwrite.
  explicit EventDatabaseInstance(std::string id);

  void Register(const std::string& eventName) override;
  /// A new name gets a zero counter, which is not stored until it is registered. Throws for a blank name.
  EventMetaData& GetMetaData(const std::string& eventName) override;
  void ResetMetaData(const std::string& eventName) override;
  /// Writes the counters above 0 and flushes the preferences, when anything changed.
  void Save() override;
  const std::vector<std::string>& GetAllRegisteredEvents();
  /// Deletes the stored key at once; the counters stay, at 0.
  void ResetAllMetaData();

  const std::string id;
  const std::string storageKey;

 private:
  void Load();

  // Pointers into a map stay valid, so a counter handed out lives as long as the database.
  std::map<std::string, EventMetaData> m_metaData;
  std::vector<std::string> m_cachedEventsSent;
  bool isCacheStale = true;
  bool m_isDirty = true;
};

/// A handle on the one shared instance of an id: any number of them see the same counters.
class EventDatabase : public IEventDatabase {
 public:
  explicit EventDatabase(const std::string& id);

  void Register(const std::string& eventName) override { m_instance->Register(eventName); }
  EventMetaData& GetMetaData(const std::string& eventName) override { return m_instance->GetMetaData(eventName); }
  void ResetMetaData(const std::string& eventName) override { m_instance->ResetMetaData(eventName); }
  void Save() override { m_instance->Save(); }
  const std::vector<std::string>& GetAllRegisteredEvents() { return m_instance->GetAllRegisteredEvents(); }
  void ResetAllMetaData() { m_instance->ResetAllMetaData(); }

 private:
  std::shared_ptr<EventDatabaseInstance> m_instance;
};

}  // namespace sv
