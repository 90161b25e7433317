#pragma once

#include "engine/content/asset.h"
#include "engine/device/review_client.h"
#include "engine/scene/task.h"

namespace sv {

class InGamePopup;
class Node;

/// A store's review prompt: true once it was launched without an error.
class ASystemPopup {
 public:
  virtual ~ASystemPopup() = default;
  virtual Task<bool> OpenAsync() = 0;
};

/// The authored switch of the local review service: with `fails` on, every request fails.
class ReviewService : public Asset {
 public:
  static constexpr std::string_view PATH = "RateMe/ReviewService";
  void Describe(Fields& fields) override;
  bool fails = false;
};

/// Asks the phone's review service for a token, then launches the prompt with it. No failure leaves it.
class AndroidSystemPopup : public ASystemPopup {
 public:
  AndroidSystemPopup();
  Task<bool> OpenAsync() override;

 private:
  static Task<std::optional<ReviewClient::Token>> RequestReviewFlow(std::shared_ptr<ReviewClient> client);
  static Task<bool> LaunchReviewFlow(std::shared_ptr<ReviewClient> client, std::optional<ReviewClient::Token> token);

  std::shared_ptr<ReviewClient> m_reviewManager;
};

/// Stands in for the store's prompt with a popup of the game, where there is no review service.
class FakeSystemPopup : public ASystemPopup {
 public:
  explicit FakeSystemPopup(Ref<InGamePopup> popupTemplate) : popupTemplate(popupTemplate) {}
  Task<bool> OpenAsync() override;

 private:
  Ref<InGamePopup> popupTemplate;
  Ref<InGamePopup> m_instance;
};

}  // namespace sv
