/*
 * Takes the player through the consent steps and then to the scene that ASceneLoader picks. Start
 * launches LoadScene as a routine, which awaits the consent steps before it loads anything.
 */
#include "core/startup/permissions_scene_loader.h"

#include "core/save/save_controller.h"
#include "debug/system/log_console.h"
#include "engine/device/application.h"
#include "engine/prelude.h"
#include "services/consent/user_consent_module.h"
#include "services/versioncheck/version_checker.h"

namespace sv {

SV_COMPONENT(PermissionsSceneLoader);

namespace {

constexpr int FRAME_RATE = 60;

}  // namespace

void PermissionsSceneLoader::Start() {
  LogConsole::ShowAtLaunch();
  StartRoutine(LoadScene());
  Application::SetTargetFrameRate(FRAME_RATE);
}

Routine PermissionsSceneLoader::LoadScene() {
  co_await WaitForLegalConsent();
  co_await LoadNextScene();
}

Task<> PermissionsSceneLoader::WaitForLegalConsent() {
  // The component may be gone by the time an awaited step ends, so the flag is set through a Ref
  // that is tested first.
  const Ref self(this);
  try {
    UserConsentModule::Initialize();
    co_await UserConsentModule::legalTerms().ShowPopupAsync();
    co_await UserConsentModule::advertisingIdentifier().RequestTrackingAuthorizationAsync();
  } catch (const std::exception& error) {
    Log::Error("[PermissionsSceneLoader] A consent step failed: {}", error.what());
  }
  // Placed after the try block, so both keys are registered even when a consent step has thrown.
  SaveController::AddProtectedKey(LegalTerms::KEY, SaveType::Int);
  SaveController::AddProtectedKey(PersonalizedAds::KEY, SaveType::Int);
  if (self) self->_hasGivenConsent = true;
}

Task<> PermissionsSceneLoader::WaitForVersionCheck() {
  const Ref self(this);
  VersionChecker::Initialize();
  co_await VersionChecker::PerformCheckAsync();
  if (self) self->_hasCheckedVersion = true;
}

}  // namespace sv
