/*
 * Opens the review prompt in one of two ways behind the same `OpenAsync`. The Android popup needs
 * two steps in order, a token and then the launch, and turns errors in either into false. The fake
 * one shows a copy of a game popup, waits for it and removes it.
 */
#include "services/rateme/system_popup.h"

#include "engine/content/content.h"
#include "engine/prelude.h"
#include "services/rateme/in_game_popup.h"

namespace sv {

SV_ASSET(ReviewService);

void ReviewService::Describe(Fields& fields) { fields("fails", fails); }

AndroidSystemPopup::AndroidSystemPopup()
    : m_reviewManager(std::make_shared<ReviewClient>(Content::Get<ReviewService>(ReviewService::PATH).fails)) {}

Task<bool> AndroidSystemPopup::OpenAsync() {
  // The local copy keeps the client alive through both waits, and no member is read after the
  // first.
  const auto client = m_reviewManager;
  const auto token = co_await RequestReviewFlow(client);
  co_return co_await LaunchReviewFlow(client, token);
}

Task<std::optional<ReviewClient::Token>> AndroidSystemPopup::RequestReviewFlow(std::shared_ptr<ReviewClient> client) {
  try {
    const ReviewClient::TokenAnswer answer = co_await client->RequestReviewFlow();
    if (answer.errorCode != 0) {
      Log::Warning("[AndroidSystemPopup] The review request failed: {}", answer.errorCode);
      co_return std::nullopt;
    }
    // May still be empty although the code is 0; `LaunchReviewFlow` then answers false.
    co_return answer.token;
  } catch (const std::exception& error) {
    Log::Warning("[AndroidSystemPopup] The review request failed: {}", error.what());
  }
  co_return std::nullopt;
}

Task<bool> AndroidSystemPopup::LaunchReviewFlow(std::shared_ptr<ReviewClient> client,
                                                std::optional<ReviewClient::Token> token) {
  if (!token) co_return false;
  try {
    const int errorCode = co_await client->LaunchReviewFlow(*token);
    if (errorCode != 0) Log::Warning("[AndroidSystemPopup] The review prompt failed: {}", errorCode);
    co_return errorCode == 0;
  } catch (const std::exception& error) {
    Log::Warning("[AndroidSystemPopup] The review prompt failed: {}", error.what());
  }
  co_return false;
}

Task<bool> FakeSystemPopup::OpenAsync() {
  // This failure reaches whoever awaits the task, unlike those of the Android popup.
  if (!popupTemplate) throw std::runtime_error("the fake system popup has no template");
  m_instance = Instantiate(*popupTemplate);
  Scenes::MakePersistent(m_instance->node());
  // The code after the wait uses this local reference, so it does not read the member again.
  const Ref<InGamePopup> shown = m_instance;
  co_await shown->OpenAsync();
  // The popup may already have been destroyed while it was open, so the reference is tested again.
  if (shown) Destroy(shown->node());
  co_return true;
}

}  // namespace sv
