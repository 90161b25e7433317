#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace sv {

/// The phone's ad mediation, as far as the game uses it. Unless another is set, it is a local one that is ready at
/// once and sends nothing anywhere.
class AdClient {
 public:
  struct Setup {
    std::string key;
    std::string userId;
    std::vector<std::string> dataProcessingOptions;
    std::vector<std::string> adUnitIds;
    bool logsVerbosely = false;
  };

  struct AdError {
    int code = 0;
    std::string message;
    /// The code and the message.
    std::string ToString() const;
  };

  /// The moments of one kind of ad. A real mediation may raise them on any thread.
  struct AdCallbacks {
    Event<> displayed;
    Event<const AdError&> displayFailed;
    Event<> clicked;
    Event<> revenuePaid;
    /// Rewarded ads only.
    Event<> rewardReceived;
  };

  static AdClient& current();
  static void SetCurrent(std::unique_ptr<AdClient> client);

  virtual ~AdClient() = default;

  /// May throw.
  virtual void Initialize(const Setup& setup) = 0;
  virtual bool isInitialized() const = 0;
  virtual std::string version() const { return "local-1.0"; }
  /// What the mediation's debugger screen tells a developer: its state, its setup and what it has been asked,
  /// never its key.
  virtual std::string DebuggerReport() const;

  Event<> initialized;
  AdCallbacks interstitial;
  AdCallbacks rewarded;
};

}  // namespace sv
