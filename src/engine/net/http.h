#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/task.h"

namespace sv {

struct HttpRequest {
  /// http or https; so are the redirections that are followed.
  std::string url;
  /// With a body it is a POST, without one a GET.
  std::optional<std::string> body;
  /// Whole lines, such as "Content-Type: application/json".
  std::vector<std::string> headers;
  /// Real seconds for the whole exchange; 0 for no limit. One that stalls for a minute is given up either way.
  float timeoutSeconds = 30;
};

struct HttpResponse {
  bool isOk() const { return error.empty(); }
  /// No whole answer came: offline, refused, timed out or cut short.
  bool isNetworkError() const { return status == 0; }

  int status = 0;
  std::string body;
  /// What went wrong, in words; empty on success.
  std::string error;
};

/// Requests that run beside the game and never hold up a frame.
class Http {
 public:
  /// The answer comes on the main thread at the start of a later frame. The task never fails: see `isOk`.
  static Task<HttpResponse> Send(const HttpRequest& request);

  /// For a clock that outruns real time: moves the requests along until all have their answer, or for that long.
  static void AwaitAnswers(double realSeconds);

  /// For the engine: moves the requests along and delivers those that have ended.
  static void BeginFrame();
};

}  // namespace sv
