/*
 * Sends named calls to the service and turns whatever comes back into a `BackendResult`. `Call`
 * checks for a session, sends through the transport and leaves the reading to `ReadBackendReply`;
 * a login's answer supplies the session that later calls carry.
 */
#include "gamedata/backend/backend_client.h"

#include "core/json.h"
#include "engine/prelude.h"
#include "gamedata/backend/backend_transport.h"
#include "server/service.h"

namespace sv {
namespace {

BackendResult Failure(int code, std::string description, std::shared_ptr<const Json> data = nullptr) {
  return {.error = std::make_shared<BackendError>(
              BackendError{.code = code, .description = std::move(description), .data = std::move(data)})};
}

}  // namespace

// The order matters: an error object in the body is looked for before the HTTP status, so the
// service's own code and text win over a bare status, and a reply with status 200 that holds an
// error is still a failure.
BackendResult ReadBackendReply(const HttpResponse& response) {
  if (response.isNetworkError()) {
    return Failure(BackendError::NO_CONNECTION, response.error.empty() ? "No connection." : response.error);
  }
  std::optional<Json> body = ParseJson(response.body);
  if (!body || !body->is_object()) {
    return Failure(BackendError::UNEXPECTED,
                   fmt::format("The service answered {} with no JSON object.", response.status));
  }
  if (const Json* error = FindMember(*body, "error"); error && error->is_object()) {
    const Json* data = FindMember(*error, "data");
    return Failure(Member<int>(*error, "code").value_or(BackendError::UNEXPECTED),
                   Member<std::string>(*error, "description").value_or(response.error),
                   data && !data->is_null() ? std::make_shared<const Json>(*data) : nullptr);
  }
  if (!response.isOk()) return Failure(BackendError::UNEXPECTED, response.error);
  return {.value = std::make_shared<const Json>(std::move(*body))};
}

BackendClient::BackendClient(std::string appToken, std::unique_ptr<BackendTransport> transport)
    : appToken(std::move(appToken)), transport(std::move(transport)) {}

BackendClient::~BackendClient() = default;

Task<BackendResult> BackendClient::Call(std::string name, Json body) {
  const bool isLogin = name == "login";
  if (!isLogin && !hasSession()) co_return Failure(BackendError::NO_CONNECTION, "Not logged in.");
  server::Request request{
      .path = "/api/" + name, .body = Dump(body), .appToken = appToken, .session = isLogin ? "" : session};
  BackendResult result = ReadBackendReply(co_await transport->Send(std::move(request)));
  // A login answer without a session stores an empty one, so `hasSession()` turns false and later
  // calls are refused before they are sent. A failed login leaves the earlier session in place.
  if (isLogin && result.isOk()) session = Member<std::string>(*result.value, "session").value_or("");
  co_return result;
}

Task<HttpResponse> BackendClient::Download(std::string url) {
  // A whole address is fetched directly, with neither the app token nor the session.
  if (url.starts_with("http://") || url.starts_with("https://")) co_return co_await Http::Send({.url = url});
  co_return co_await transport->Send({.method = "GET", .path = std::move(url)});
}

}  // namespace sv
