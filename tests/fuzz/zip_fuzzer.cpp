#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"
#include "engine/storage/zip.h"

// A downloaded package: whatever it unpacks to packs and unpacks again to the same files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  sv::Log::SetOutputEnabled(false);
  const auto files = sv::Zip::Unpack({reinterpret_cast<const char*>(bytes), size});
  // An archive of no files packs to nothing at all, which is no archive.
  if (!files || files->empty()) return 0;
  if (sv::Zip::Unpack(sv::Zip::Pack(*files)) != files) std::abort();
  return 0;
}
