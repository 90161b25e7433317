/*
 * Records each review request and launch in a list shared by all clients, then answers one frame
 * later, with an error if the client was made to fail. Successful requests get tokens numbered
 * from 1.
 */
#include "engine/device/review_client.h"

#include <fmt/format.h>

#include "engine/base/global.h"
#include "engine/scene/wait.h"

namespace sv {
namespace {

constexpr int SERVICE_UNAVAILABLE = -1;

struct ReviewState {
  std::vector<std::string> calls;
  int64_t lastToken = 0;
};

}  // namespace

std::vector<std::string>& ReviewClient::calls() { return Global<ReviewState>().calls; }

Task<ReviewClient::TokenAnswer> ReviewClient::RequestReviewFlow() {
  // Copied before the wait, so the resumed coroutine no longer reads the client.
  const bool willFail = fails;
  calls().emplace_back("request");
  co_await NextFrame();
  if (willFail) co_return TokenAnswer{.errorCode = SERVICE_UNAVAILABLE};
  co_return TokenAnswer{.token = Token{++Global<ReviewState>().lastToken}};
}

Task<int> ReviewClient::LaunchReviewFlow(Token token) {
  const bool willFail = fails;
  calls().push_back(fmt::format("launch {}", token.id));
  co_await NextFrame();
  co_return willFail ? SERVICE_UNAVAILABLE : 0;
}

}  // namespace sv
