#pragma once

#include <memory>
#include <string>

#include "services/analytics/event_data.h"

namespace sv {

/// A tracker's record of the player: stored as JSON in the preferences, and added to every event.
class AUserData {
 public:
  virtual ~AUserData() = default;

  /// Fills a new record.
  virtual void InitializeUserData() = 0;
  /// Whether a stored record may be used.
  virtual bool IsValid() const = 0;
  virtual void Populate(EventData& userProperties) const = 0;

  void Save() const;
  /// False when the key holds no record, or one that is damaged or invalid.
  bool Restore();

  std::string playerPrefsKey;

 protected:
  /// A subclass's own members. `Read` leaves alone those that are missing.
  virtual void Write(Json& /*record*/) const {}
  virtual void Read(const Json& /*record*/) {}
};

class EmptyUserData : public AUserData {
 public:
  void InitializeUserData() override {}
  bool IsValid() const override { return true; }
  void Populate(EventData&) const override {}
};

/// For a module whose properties need nothing stored.
class AModuleAnalyticsUserData : public AUserData {
 public:
  void InitializeUserData() override {}
  bool IsValid() const override { return true; }
};

class UserDataLoader {
 public:
  /// The stored record, or else a new one.
  template <class T>
  static std::unique_ptr<T> Load(const std::string& playerPrefsKey) {
    auto record = std::make_unique<T>();
    record->playerPrefsKey = playerPrefsKey;
    return record->Restore() ? std::move(record) : CreateNew<T>(playerPrefsKey);
  }

  /// It is stored at once.
  template <class T>
  static std::unique_ptr<T> CreateNew(const std::string& playerPrefsKey) {
    auto record = std::make_unique<T>();
    record->InitializeUserData();
    record->playerPrefsKey = playerPrefsKey;
    record->Save();
    return record;
  }
};

}  // namespace sv
