#pragma once

#include <cstdint>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "gamedata/remoteconfig/config_data.h"
#include "gamedata/remoteconfig/duration.h"

namespace sv {

/// A value with a default that something else may supply instead.
template <class T>
class ADynamicValue {
 public:
  virtual ~ADynamicValue() = default;

  void Describe(Fields& fields) {
    fields("defaultValue", m_defaultValue);
    fields("dynamicId", m_dynamicId);
    fields("isDynamicValid", m_isDynamicValid);
    fields("isDynamic", m_isDynamic);
  }

  /// The supplied value while `m_isDynamicValid` is set and one is found, else the default.
  T value() {
    T found{};
    return m_isDynamicValid && TryGetValue(m_dynamicId, found) ? found : m_defaultValue;
  }
  operator T() { return value(); }

  virtual bool TryGetValue(const std::string& dynamicId, T& value) = 0;

  T m_defaultValue{};
  std::string m_dynamicId;
  bool m_isDynamicValid = false;
  /// For authoring; not read.
  bool m_isDynamic = false;
};

/// A value that the current configuration record may override, at its tab, item id and field. The first value found
/// stays for the life of the object; a record loaded later does not change it.
template <class T>
class AGameConfigValue : public ADynamicValue<T> {
 public:
  void Describe(Fields& fields) {
    ADynamicValue<T>::Describe(fields);
    fields("tab", m_tab);
    fields("id", m_id);
    fields("field", m_field);
  }

  /// The id is not used: the value's address is its own.
  bool TryGetValue(const std::string& /*dynamicId*/, T& value) override {
    if (!m_hasValue && !AConfigData::TryGetValue<T>(m_tab, m_id, m_field, m_value)) {
      value = T{};
      return false;
    }
    m_hasValue = true;
    value = m_value;
    return true;
  }

  std::string m_tab;
  std::string m_id;
  std::string m_field;
  T m_value{};
  bool m_hasValue = false;
};

using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

class GameConfigString : public AGameConfigValue<std::string> {};
class GameConfigInt : public AGameConfigValue<int> {};
class GameConfigLong : public AGameConfigValue<int64_t> {};
class GameConfigFloat : public AGameConfigValue<float> {};
class GameConfigDouble : public AGameConfigValue<double> {};
class GameConfigBool : public AGameConfigValue<bool> {};
class GameConfigDuration : public AGameConfigValue<Duration> {};
class GameConfigVector2 : public AGameConfigValue<Vec2> {};
class GameConfigVector3 : public AGameConfigValue<Vec3> {};
class GameConfigVector4 : public AGameConfigValue<Vec4> {};
class GameConfigStringList : public AGameConfigValue<std::vector<std::string>> {};
class GameConfigIntList : public AGameConfigValue<std::vector<int>> {};
class GameConfigLongList : public AGameConfigValue<std::vector<int64_t>> {};
class GameConfigFloatList : public AGameConfigValue<std::vector<float>> {};
class GameConfigDoubleList : public AGameConfigValue<std::vector<double>> {};
class GameConfigBoolList : public AGameConfigValue<std::vector<bool>> {};
class GameConfigDurationList : public AGameConfigValue<std::vector<Duration>> {};
class GameConfigVector2List : public AGameConfigValue<std::vector<Vec2>> {};
class GameConfigVector3List : public AGameConfigValue<std::vector<Vec3>> {};
class GameConfigVector4List : public AGameConfigValue<std::vector<Vec4>> {};

}  // namespace sv
