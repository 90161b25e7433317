#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json_fwd.h"

namespace sv {

class GameConfigurationTracker;

/// One configuration of the values that a configuration server or a built-in file may override, addressed by tab,
/// item id and field. A generated subclass holds the fields of one configuration sheet. The last record read by any
/// loader is the current one, which every value object consults.
class AConfigData {
 public:
  virtual ~AConfigData() = default;

  /// The default and false while no record is current, or the current one lacks the value. A value of another type
  /// throws `std::bad_any_cast`.
  template <class T>
  static bool TryGetValue(std::string_view tab, std::string_view itemId, std::string_view field, T& value) {
    value = T{};
    const std::shared_ptr<AConfigData>& current = m_instance();
    if (!current) return false;
    const std::optional<std::any> found = current->InternalTryGetValue(tab, itemId, field);
    if (!found) return false;
    value = std::any_cast<T>(*found);
    return true;
  }
  /// "tab.item.field"; a path of fewer pieces gives the default and false.
  template <class T>
  static bool TryGetValue(std::string_view fullPath, T& value) {
    std::string pieces[3];
    if (!SplitPath(fullPath, pieces)) {
      value = T{};
      return false;
    }
    return TryGetValue(pieces[0], pieces[1], pieces[2], value);
  }

  /// The current record; null until one has been read.
  static std::shared_ptr<AConfigData>& m_instance();
  static bool m_hasInstance() { return m_instance() != nullptr; }

  /// Reads a record of type `T` from its JSON form and makes it the current one. Throws when the text is no record.
  template <class T>
  static std::shared_ptr<T> Deserialize(std::string_view json) {
    auto record = std::make_shared<T>();
    ReadRecord(*record, json);
    record->OnAfterDeserialize(record);
    return record;
  }

  virtual void OnBeforeSerialize() {}
  /// Makes the record the current one.
  virtual void OnAfterDeserialize(const std::shared_ptr<AConfigData>& self) { m_instance() = self; }

  /// The name of the variant the record was built from.
  std::string variant;

 protected:
  /// The generated subclass reads its own members after the base's; it throws on a member of the wrong type.
  virtual void Read(const Json& record);
  /// Nothing when the record holds no such value.
  virtual std::optional<std::any> InternalTryGetValue(std::string_view tab, std::string_view itemId,
                                                      std::string_view field) const = 0;

 private:
  static void ReadRecord(AConfigData& record, std::string_view json);
  static bool SplitPath(std::string_view fullPath, std::string (&pieces)[3]);
};

/// One item row of a generated record: its fields by name.
class ABaseConfigClass {
 public:
  virtual ~ABaseConfigClass() = default;

  /// Whether the name was found. A value of another type throws `std::bad_any_cast`.
  template <class T>
  bool TryGetValue(std::string_view fieldName, T& value) const {
    const auto entry = dict.find(fieldName);
    if (entry == dict.end()) return false;
    value = std::any_cast<T>(entry->second);
    return true;
  }

  virtual void OnBeforeSerialize() {}
  virtual void OnAfterDeserialize() { OnAfterDeserializeFields(); }

  std::string id;
  std::map<std::string, std::any, std::less<>> dict;

 protected:
  /// Fills `dict` from the subclass's fields.
  virtual void OnAfterDeserializeFields() = 0;
};

/// Reads a configuration that a loader received, and passes it on.
class IGenericServerDataParser {
 public:
  virtual ~IGenericServerDataParser() = default;
  /// False, with nothing made current or passed on, for text that is no record.
  virtual bool ParseAndReport(std::string_view configJson) = 0;
};

template <class T>
class JsonDataParser : public IGenericServerDataParser {
 public:
  JsonDataParser(std::function<void(std::shared_ptr<T>)> onLoaded, GameConfigurationTracker* tracker)
      : m_onLoaded(std::move(onLoaded)), m_tracker(tracker) {}

  bool ParseAndReport(std::string_view configJson) override;

 private:
  std::function<void(std::shared_ptr<T>)> m_onLoaded;
  GameConfigurationTracker* m_tracker;
};

/// Reports a record's variant to the tracker, when there is one.
void ReportCurrentConfig(GameConfigurationTracker* tracker, const std::string& variant);
/// Logs why a configuration text is no record.
void LogUnreadableConfig(const std::exception& error);

template <class T>
bool JsonDataParser<T>::ParseAndReport(std::string_view configJson) {
  std::shared_ptr<T> record;
  try {
    record = AConfigData::Deserialize<T>(configJson);
  } catch (const std::exception& error) {
    LogUnreadableConfig(error);
    return false;
  }
  ReportCurrentConfig(m_tracker, record->variant);
  if (m_onLoaded) m_onLoaded(record);
  return true;
}

}  // namespace sv
