#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "engine/scene/task.h"

namespace sv {

/// A request to one of the online service's public routes, which need no login: its packages and its configuration
/// feeder. It travels the way this launch reaches the service: to the one inside the game, or over HTTP to the
/// server that the launch was pointed at.
class PublicRequest {
 public:
  /// `target` is a path on the service with its query, such as "/configuration-feeder/config?protocolVersion=2.0";
  /// put each query value through `Escape`. With a `form` it is a POST of "application/x-www-form-urlencoded" text.
  /// No whole answer within `timeoutSeconds` of real time (0: no limit) is a network error. The answer comes in a
  /// later frame, and the task never fails.
  static Task<HttpResponse> Send(std::string target, std::optional<std::string> form, float timeoutSeconds);

  /// The value with every byte but letters, digits and "-._~" written as %XX, for a query or a form.
  static std::string Escape(std::string_view value);
};

}  // namespace sv
