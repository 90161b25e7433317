#include "services/analytics/a_user_data.h"

#include "core/json.h"
#include "engine/storage/prefs.h"

namespace sv {

void AUserData::Save() const {
  Json record;
  record["playerPrefsKey"] = playerPrefsKey;
  Write(record);
  Prefs::SetString(playerPrefsKey, Dump(record));
}

bool AUserData::Restore() {
  const std::string text = Prefs::GetString(playerPrefsKey);
  const std::optional<Json> record = text.empty() ? std::nullopt : ParseObject(text, playerPrefsKey);
  if (!record) return false;
  // The key inside the text is not read: a wrong one would have `Save` overwrite some other value.
  Read(*record);
  return IsValid();
}

}  // namespace sv
