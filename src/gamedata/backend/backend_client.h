#pragma once

#include <memory>
#include <string>

#include "core/json_fwd.h"
#include "engine/net/http.h"
#include "engine/scene/task.h"

namespace sv {

class BackendTransport;

/// What the service said when it refused a call, or what stood in for its answer.
struct BackendError {
  /// Connection lost or no session: the client's own code, as the service has none for it.
  static constexpr int NO_CONNECTION = -2;
  static constexpr int UNEXPECTED = 1;

  int code = UNEXPECTED;
  std::string description;
  /// The error's data; null when it had none.
  std::shared_ptr<const Json> data;
};

/// A call's answer: a JSON object, or an error.
struct BackendResult {
  bool isOk() const { return !error; }

  std::shared_ptr<const Json> value;
  std::shared_ptr<const BackendError> error;
};

/// The client of the online service: one login's session and the way to the service. Its calls answer on the main
/// thread in a later frame, and never fail as tasks; a refusal is a `BackendResult` with an error.
class BackendClient {
 public:
  BackendClient(std::string appToken, std::unique_ptr<BackendTransport> transport);
  ~BackendClient();

  /// POST /api/NAME with a JSON object. A `login` answer's session is kept for the calls after it.
  Task<BackendResult> Call(std::string name, Json body);
  /// A file of the service, such as a package by the `url` of its definition (a path on the service, or a whole
  /// address).
  Task<HttpResponse> Download(std::string url);

  bool hasSession() const { return !session.empty(); }

 private:
  std::string appToken;
  std::unique_ptr<BackendTransport> transport;
  /// Never logged.
  std::string session;
};

/// The result of one exchange, as the service's contract reads it.
BackendResult ReadBackendReply(const HttpResponse& response);

}  // namespace sv
