/*
 * Supplies the advertising id through GetAsync, which returns a valid stored id or else awaits the
 * subclass's GetInternal and stores the result. GAID turns a callback into a task, IDFA reads the
 * id directly, and UnsupportedAdId answers `INVALID`. GetAsync does not ask for permission, so a
 * caller that wants the prompt awaits RequestTrackingAuthorizationAsync first.
 */
#include "services/consent/advertising_identifier.h"

#include "engine/base/strings.h"
#include "engine/device/advertising_service.h"
#include "engine/storage/prefs.h"

namespace sv {
namespace {

/// Major and minor.
using Version = std::pair<int, int>;

// Pairs compare by major, then minor, so 14.4 is below 14.5.
constexpr Version FIRST_WITH_STATUS{14, 0};
constexpr Version FIRST_WITH_PROMPT{14, 5};

Version SystemVersion() {
  std::vector<std::string> numbers = Split(AdvertisingService::current().systemVersion(), '.');
  // Guarantees two parts: "14" is padded and reads as {14, 0}, while "14.5.1" is cut to {14, 5}.
  numbers.resize(2);
  return {ParseNumber<int>(numbers[0]).value_or(0), ParseNumber<int>(numbers[1]).value_or(0)};
}

}  // namespace

bool AAdvertisingIdentifier::IsValid(std::string_view id) { return !Trim(id).empty() && id != INVALID; }

Task<> AAdvertisingIdentifier::RequestTrackingAuthorizationAsync() { co_return; }

Task<std::string> AAdvertisingIdentifier::GetAsync() {
  std::string id = Prefs::GetString(PLAYER_PREFS_KEY);
  if (IsValid(id)) co_return id;
  id = co_await GetInternal();
  // An invalid id is stored too, but the check above rejects it next time.
  Prefs::SetString(PLAYER_PREFS_KEY, id);
  co_return id;
}

Task<std::string> GAID::GetInternal() {
  const TaskSource<std::string> answer;
  // Captures a copy, as the answer may arrive after this function has returned.
  const auto onAnswer = [answer](const std::string& id, bool isTrackingEnabled, const std::string& error) {
    answer.Resolve(error.empty() && isTrackingEnabled && IsValid(id) ? id : std::string(INVALID));
  };
  // Resolves here when the request is refused, so that the caller is not left waiting.
  if (!AdvertisingService::current().RequestId(onAnswer)) answer.Resolve(std::string(INVALID));
  return answer.task();
}

bool IDFA::isTrackingAllowed() const {
  const AdvertisingService& service = AdvertisingService::current();
  if (SystemVersion() < FIRST_WITH_STATUS) return service.isTrackingEnabled();
  return service.status() == TrackingAuthorizationStatus::AUTHORIZED;
}

Task<> IDFA::RequestTrackingAuthorizationAsync() {
  AdvertisingService& service = AdvertisingService::current();
  if (IsValid(service.advertisingId()) || SystemVersion() < FIRST_WITH_PROMPT) co_return;
  if (service.status() != TrackingAuthorizationStatus::NOT_DETERMINED) co_return;
  const TaskSource<> reply;
  service.RequestAuthorization([reply] { reply.Resolve(); });
  co_await reply.task();
}

Task<std::string> IDFA::GetInternal() { co_return AdvertisingService::current().advertisingId(); }

Task<std::string> UnsupportedAdId::GetInternal() { co_return std::string(INVALID); }

}  // namespace sv
