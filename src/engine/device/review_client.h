#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/task.h"

namespace sv {

/// The phone's in-app review service: a token first, then the prompt launched with it. Neither step says whether the
/// player wrote a review. This one is local: it answers a frame later, shows nothing and records what it was asked.
class ReviewClient {
 public:
  struct Token {
    int64_t id = 0;
  };
  /// A token, or an error code.
  struct TokenAnswer {
    std::optional<Token> token;
    int errorCode = 0;
  };

  /// With `fails`, every request and launch answers with an error code.
  explicit ReviewClient(bool fails = false) : fails(fails) {}

  Task<TokenAnswer> RequestReviewFlow();
  /// The error code, 0 when launched.
  Task<int> LaunchReviewFlow(Token token);

  /// "request" and "launch N" of every client of this launch, in order.
  static std::vector<std::string>& calls();

 private:
  bool fails;
};

}  // namespace sv
