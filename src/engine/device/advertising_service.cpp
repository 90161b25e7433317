/*
 * Keeps the service that `current` returns, a default one until `Use` replaces it.
 */
#include "engine/device/advertising_service.h"

#include "engine/base/global.h"

namespace sv {
namespace {

struct Installed {
  std::unique_ptr<AdvertisingService> service = std::make_unique<AdvertisingService>();
};

}  // namespace

AdvertisingService& AdvertisingService::current() { return *Global<Installed>().service; }

// The former service is destroyed; `current` dereferences the new one, so null is not allowed.
void AdvertisingService::Use(std::unique_ptr<AdvertisingService> service) {
  Global<Installed>().service = std::move(service);
}

}  // namespace sv
