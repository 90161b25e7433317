#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/json.h"
#include "engine/base/log.h"
#include "gamedata/backend/backend_client.h"
#include "gamedata/data_manifest.h"

// An answer of the service or of a file server, as a broken proxy or a hostile server may send it. The first byte is
// its status; the rest its body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  sv::Log::SetOutputEnabled(false);
  const int status = bytes[0] < 8 ? 0 : bytes[0] < 128 ? 200 : 400 + bytes[0] % 120;
  sv::HttpResponse response{.status = status, .body = std::string(reinterpret_cast<const char*>(bytes) + 1, size - 1)};
  if (status != 200) response.error = "refused";
  const sv::BackendResult result = sv::ReadBackendReply(response);
  if (result.isOk() == !!result.error || (result.isOk() && !result.value->is_object())) std::abort();
  const sv::Json body = sv::ParseJson(response.body).value_or(sv::Json());
  // A manifest names its members' types, so it may refuse a body; it must say so the documented way.
  try {
    sv::DataManifest::FromJson(body).ToJSONNode();
  } catch (const std::runtime_error&) {
  }
  try {
    sv::DataManifest::FromCustomData(body);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
