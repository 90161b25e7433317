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

  static AdClient& current();
  static void SetCurrent(std::unique_ptr<AdClient> client);

  virtual ~AdClient() = default;

  /// May throw.
  virtual void Initialize(const Setup& setup) = 0;
  virtual bool isInitialized() const = 0;

  Event<> initialized;
};

}  // namespace sv
