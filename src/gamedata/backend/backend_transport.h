#pragma once

#include <memory>
#include <string>

#include "engine/net/http.h"
#include "engine/scene/task.h"

namespace sv {

namespace server {
struct Request;
class Service;
}  // namespace server

/// How the backend's calls reach the online service. The answer always arrives on the main thread in a later frame,
/// and the task never fails: no answer at all (offline, refused, timed out) is a status of 0.
class BackendTransport {
 public:
  virtual ~BackendTransport() = default;

  /// `request.path` is a path on the service, such as "/api/login" or a package's url.
  virtual Task<HttpResponse> Send(server::Request request) = 0;

  /// Over HTTP when this launch was given a server's address, else the service inside the game.
  static std::unique_ptr<BackendTransport> Create();
};

/// The service itself, on "service.db" of the game's data folder, opened at the first call. No socket is opened.
class InProcessTransport : public BackendTransport {
 public:
  InProcessTransport();
  ~InProcessTransport() override;

  Task<HttpResponse> Send(server::Request request) override;

 private:
  bool Open();

  std::unique_ptr<server::Service> service;
  bool hasFailedToOpen = false;
};

/// A running scarvale-server, through the engine's HTTP client.
class HttpTransport : public BackendTransport {
 public:
  /// Without the final '/'.
  explicit HttpTransport(std::string baseUrl);

  Task<HttpResponse> Send(server::Request request) override;

  /// Real seconds for one call, downloads included.
  static constexpr float TIMEOUT_SECONDS = 15;

 private:
  std::string baseUrl;
};

}  // namespace sv
