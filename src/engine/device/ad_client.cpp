#include "engine/device/ad_client.h"

#include <fmt/format.h>

#include "engine/base/global.h"

namespace sv {
namespace {

class LocalAdClient : public AdClient {
 public:
  void Initialize(const Setup&) override {
    isReady = true;
    initialized.Raise();
  }
  bool isInitialized() const override { return isReady; }

 private:
  bool isReady = false;
};

struct AdState {
  std::unique_ptr<AdClient> client = std::make_unique<LocalAdClient>();
};

}  // namespace

std::string AdClient::AdError::ToString() const { return fmt::format("error {}: {}", code, message); }

AdClient& AdClient::current() { return *Global<AdState>().client; }

void AdClient::SetCurrent(std::unique_ptr<AdClient> client) { Global<AdState>().client = std::move(client); }

}  // namespace sv
