/*
 * On a click, asks the review service for a token and launches the prompt with it, without making
 * the click wait.
 */
#include "services/rateme/show_native_rate_button.h"

#include "engine/content/content.h"
#include "engine/device/review_client.h"
#include "engine/prelude.h"
#include "services/rateme/system_popup.h"

namespace sv {

SV_COMPONENT(ShowNativeRateButton);

namespace {

// Taking the client by value keeps it alive across both waits, after `OnClick` has returned.
Task<> RequestAndLaunch(std::shared_ptr<ReviewClient> client) {
  const ReviewClient::TokenAnswer answer = co_await client->RequestReviewFlow();
  if (answer.errorCode != 0 || !answer.token) co_return;
  co_await client->LaunchReviewFlow(*answer.token);
}

}  // namespace

void ShowNativeRateButton::OnClick() {
  BaseButton::OnClick();
  RequestAndLaunch(std::make_shared<ReviewClient>(Content::Get<ReviewService>(ReviewService::PATH).fails));
}

}  // namespace sv
