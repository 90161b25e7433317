#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/json.h"
#include "economy/energy/energy_tracker.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "garage/model/inventory_record.h"
#include "liveops/events/event_info.h"

namespace {

// The readers below look up weapons, machines and stats in the real content, as they do when the game loads.
void LaunchOnce() {
  static std::optional<sv::Engine> engine = [] {
    sv::Log::SetOutputEnabled(false);
    std::string folder = (std::filesystem::temp_directory_path() / "scarvale-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    return std::optional<sv::Engine>(std::in_place,
                                     sv::EngineOptions{.dataFolder = folder, .seed = 1, .now = 1736164800});
  }();
}

// A value read twice in a row reads the same: what a reader keeps of a damaged record, it also stores.
template <class Read>
void ReadsSteadily(const sv::Json& record, Read read) {
  const sv::Json once = read(record);
  if (read(once) != once) std::abort();
}

}  // namespace

// A stored record, as a damaged prefs.db or cloud copy may hold it. Reading one never throws.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  LaunchOnce();
  const std::optional<sv::Json> record = sv::ParseJson({reinterpret_cast<const char*>(bytes), size});
  if (!record) return 0;
  ReadsSteadily(*record, [](const sv::Json& node) { return sv::InventoryRecord::FromJSON(node).ToJSON(); });
  ReadsSteadily(*record, [](const sv::Json& node) { return sv::EnergyTracker(node).ToJSON(); });
  ReadsSteadily(*record, [](const sv::Json& node) { return sv::EventInfo(node).ToJSONNode(); });
  return 0;
}
