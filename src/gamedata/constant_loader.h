#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/json_fwd.h"
#include "engine/base/object.h"

namespace sv {

class LoadableVariable;

/// The table that overrides tunables by name. A row from the backend, fresh or stored, holds over one of the
/// downloaded "constants.csv". A tunable keeps what it has read until the table is reloaded.
class ConstantLoader : public Object {
 public:
  static constexpr std::string_view GAME_DATA_VALUES_KEY = "GAME_DATA_VALUES";
  static constexpr std::string_view SECONDARY_CONSTANTS_KEY = "SECONDARY_CONSTANTS";

  using Value = std::variant<int, float, std::string, bool>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Loaded on first use.
  static ConstantLoader& instance();

  /// The entry of that name, if it has exactly that type. The next reload unloads `asker`.
  template <class T>
  static std::optional<T> Get(std::string_view key, LoadableVariable& asker) {
    const T* value = std::get_if<T>(instance().Serve(key, asker));
    return value ? std::optional(*value) : std::nullopt;
  }

  ConstantLoader();

  /// Takes the custom data of the backend's catalog entry, or null when the request failed.
  void OnGameDataValues(const Json* reply);

  /// Set when new files have arrived: the table is reloaded once the scene is unloaded.
  bool forceReloadCSVs = false;

 private:
  const Value* Serve(std::string_view key, LoadableVariable& asker);
  void Initialize();
  void AppendValuesJSON();
  void OnBackendLogin();
  /// Applies the rows that are complete, and gives those.
  Json ApplyRows(const Json& rows);

  /// Nothing when the sheet should be there but is not, which switches the backend's rows off too.
  std::optional<Values> _values;
  std::vector<Ref<LoadableVariable>> _loadableVariables;
};

}  // namespace sv
