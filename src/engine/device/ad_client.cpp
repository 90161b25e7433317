/*
 * Keeps the current ad client in global state: a local one until `SetCurrent` replaces it. The
 * local client becomes ready inside `Initialize` and raises `initialized` there, so a listener has
 * to subscribe before that call.
 */
#include "engine/device/ad_client.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/global.h"

namespace sv {
namespace {

class LocalAdClient : public AdClient {
 public:
  void Initialize(const Setup& given) override {
    setup = given;
    // The key opens the account that ads are paid to; it is no business of the debugger.
    setup.key.clear();
    // Set before the event, so a handler that asks `isInitialized` gets true.
    isReady = true;
    initialized.Raise();
  }
  bool isInitialized() const override { return isReady; }

  std::string DebuggerReport() const override {
    if (!isReady) return fmt::format("Ad client {}\nNot initialized", version());
    return fmt::format(
        "Ad client {}\nInitialized: yes (local: no ad is shown or sent)\nUser id: {}\nAd units: {}\n"
        "Data processing options: {}\nVerbose logging: {}",
        version(), setup.userId, fmt::join(setup.adUnitIds, ", "),
        setup.dataProcessingOptions.empty() ? "none" : fmt::format("{}", fmt::join(setup.dataProcessingOptions, ", ")),
        setup.logsVerbosely ? "on" : "off");
  }

 private:
  Setup setup;
  bool isReady = false;
};

struct AdState {
  std::unique_ptr<AdClient> client = std::make_unique<LocalAdClient>();
};

}  // namespace

// The report of a client that does not override it.
std::string AdClient::DebuggerReport() const {
  return fmt::format("Ad client {}\nInitialized: {}", version(), isInitialized() ? "yes" : "no");
}

std::string AdClient::AdError::ToString() const { return fmt::format("error {}: {}", code, message); }

AdClient& AdClient::current() { return *Global<AdState>().client; }

// Destroys the former client along with its events, so references from `current` and subscriptions
// do not carry over. The new one must not be null, as `current` dereferences it.
void AdClient::SetCurrent(std::unique_ptr<AdClient> client) { Global<AdState>().client = std::move(client); }

}  // namespace sv
