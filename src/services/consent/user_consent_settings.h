/*
 * Holds the authored configuration that the legal terms and personalised ads objects are built
 * from.
 */
#pragma once

#include <memory>

#include "engine/content/asset.h"

namespace sv {

class AUserConsentPopup;
class Node;
class UserConsentTracker;

class UserConsentSettings : public Asset {
 public:
  static constexpr std::string_view PATH = "User Consent/Settings";

  void Describe(Fields& fields) override;
  void OnLoaded() override;

  // Templates.
  Ref<Node> m_canvas;
  // Typed as the base class, so an AUserConsentPopup of another kind than LegalTermsPopup fits
  // too.
  Ref<AUserConsentPopup> m_legalTermsPopup;
  Ref<AUserConsentPopup> m_personalizedAdsPopup;

  // OnLoaded throws when this is null.
  std::shared_ptr<UserConsentTracker> m_tracker;
  /// For the tracking prompt of a platform that has one.
  std::string m_nsUserTrackingUsageDescription =
      "This allows the developer and its partners to provide you with a more personalized ad and user experience";
  bool forceLegalTermsPopup = false;
};

}  // namespace sv
