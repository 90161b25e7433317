/*
 * Carries each backend request either to a service object inside the process or over HTTP, as the
 * server address decides when the transport is created. Both paths check the network first and
 * answer with the same `HttpResponse`, so callers cannot tell them apart. The built-in service
 * opens on the first request that finds the network reachable.
 */
#include "gamedata/backend/backend_transport.h"

#include "engine/content/content.h"
#include "engine/net/network.h"
#include "engine/prelude.h"
#include "engine/scene/wait.h"
#include "engine/storage/data_folder.h"
#include "server/service.h"

namespace sv {
namespace {

HttpResponse Offline() { return {.status = 0, .error = "The network is unreachable."}; }

}  // namespace

std::unique_ptr<BackendTransport> BackendTransport::Create() {
  std::string url = Network::serverUrl();
  if (url.empty()) return std::make_unique<InProcessTransport>();
  while (url.ends_with('/')) url.pop_back();
  return std::make_unique<HttpTransport>(std::move(url));
}

InProcessTransport::InProcessTransport() = default;
// Defined here, where `server::Service` is a complete type; the header only declares it, and
// `unique_ptr` cannot delete an incomplete type.
InProcessTransport::~InProcessTransport() = default;

bool InProcessTransport::Open() {
  // Either outcome sticks: an open service is reused, and a failed opening returns false without
  // another try.
  if (service || hasFailedToOpen) return service != nullptr;
  try {
    service = std::make_unique<server::Service>(server::Service::Options{
        .dataFolder = DataFolder::path(),
        .contentFolder = Content::folder() + "/server",
        .now = [] { return Time::epochSeconds(); },
    });
  } catch (const std::exception& error) {
    // Tried once a launch: the game plays on offline.
    hasFailedToOpen = true;
    Log::Error("[Backend] The built-in service cannot open: {}", error.what());
  }
  return service != nullptr;
}

Task<HttpResponse> InProcessTransport::Send(server::Request request) {
  HttpResponse response = Offline();
  if (Network::isReachable() && Open()) {
    // The service has already acted before the wait below, so a caller that gets status 0 may
    // still have had its request carried out.
    const server::Reply reply = service->Answer(request);
    response = {.status = reply.status, .body = reply.body};
    // A 404 keeps its body and gains the error "HTTP status 404".
    if (reply.status < 200 || reply.status >= 300) response.error = fmt::format("HTTP status {}", reply.status);
  }
  // As a server's would, the answer comes in a later frame, and is lost when the network goes meanwhile.
  co_await NextFrame();
  co_return Network::isReachable() ? response : Offline();
}

HttpTransport::HttpTransport(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

Task<HttpResponse> HttpTransport::Send(server::Request request) {
  if (!Network::isReachable()) {
    co_await NextFrame();
    co_return Offline();
  }
  HttpRequest http{.url = baseUrl + request.path, .timeoutSeconds = TIMEOUT_SECONDS};
  // `query` comes without its '?': path "/a" with query "k=1" ends in "/a?k=1".
  if (!request.query.empty()) http.url += "?" + request.query;
  if (request.method == "POST") {
    // Other methods drop the body.
    http.body = std::move(request.body);
    http.headers.push_back("Content-Type: application/json");
  }
  if (!request.appToken.empty()) http.headers.push_back("X-App-Token: " + request.appToken);
  if (!request.session.empty()) http.headers.push_back("X-Session: " + request.session);
  co_return co_await Http::Send(http);
}

}  // namespace sv
