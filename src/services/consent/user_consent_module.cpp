/*
 * Keeps the consent objects in one shared Module, so callers of the accessors work on the same
 * state.
 */
#include "services/consent/user_consent_module.h"

#include "engine/base/global.h"
#include "engine/content/content.h"
#include "services/consent/user_consent_settings.h"

namespace sv {
namespace {

struct Module {
  // Declared first because members initialise in declaration order, and the next two take this
  // reference in their constructors.
  UserConsentSettings& settings = Content::Get<UserConsentSettings>(UserConsentSettings::PATH);
  LegalTerms legalTerms{settings};
  PersonalizedAds personalizedAds{settings};
  GAID advertisingIdentifier;
};

}  // namespace

void UserConsentModule::Initialize() { Global<Module>(); }

LegalTerms& UserConsentModule::legalTerms() { return Global<Module>().legalTerms; }

PersonalizedAds& UserConsentModule::personalizedAds() { return Global<Module>().personalizedAds; }

AAdvertisingIdentifier& UserConsentModule::advertisingIdentifier() { return Global<Module>().advertisingIdentifier; }

}  // namespace sv
