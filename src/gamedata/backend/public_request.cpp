/*
 * Sends a request by one of two ways, chosen by whether a server URL is set. Without one, the
 * target is split into path and query for the transport inside the process; with one, it is
 * appended to that URL and goes out over HTTP. Neither way escapes the target or the form.
 */
#include "gamedata/backend/public_request.h"

#include <fmt/core.h>

#include "engine/base/global.h"
#include "engine/net/network.h"
#include "gamedata/backend/backend_transport.h"
#include "server/service.h"

namespace sv {

Task<HttpResponse> PublicRequest::Send(std::string target, std::optional<std::string> form, float timeoutSeconds) {
  std::string url = Network::serverUrl();
  if (url.empty()) {
    // Answered at once, so the time-out does not come into it.
    server::Request request{.method = form ? "POST" : "GET"};
    // "/config?v=2" gives the path "/config" and the query "v=2". Without a '?' the position is
    // npos, and the whole target is the path.
    const size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) request.query = target.substr(question + 1);
    if (form) request.body = std::move(*form);
    co_return co_await Global<InProcessTransport>().Send(std::move(request));
  }
  while (url.ends_with('/')) url.pop_back();
  HttpRequest request{.url = url + target, .body = std::move(form), .timeoutSeconds = timeoutSeconds};
  if (request.body) request.headers.emplace_back("Content-Type: application/x-www-form-urlencoded");
  co_return co_await Http::Send(request);
}

std::string PublicRequest::Escape(std::string_view value) {
  std::string escaped;
  for (const char character : value) {
    // A plain char may be signed: the byte C3 would then be formatted as "-3D". Through the cast,
    // a UTF-8 "é" becomes "%C3%A9".
    const auto byte = static_cast<unsigned char>(character);
    const bool isPlain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
    if (isPlain || character == '-' || character == '.' || character == '_' || character == '~') {
      escaped += character;
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

}  // namespace sv
