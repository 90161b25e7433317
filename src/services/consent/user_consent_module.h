#pragma once

#include "services/consent/advertising_identifier.h"
#include "services/consent/consent_areas.h"

namespace sv {

/// What the player has agreed to. It is built from its settings on first use.
class UserConsentModule {
 public:
  static constexpr const char* VERSION = "1.3.6";

  static void Initialize();

  static LegalTerms& legalTerms();
  static PersonalizedAds& personalizedAds();
  static AAdvertisingIdentifier& advertisingIdentifier();
};

}  // namespace sv
