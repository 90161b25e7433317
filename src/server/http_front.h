#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace sv::server {

class Service;

/// The service over HTTP, on a pool of threads of its own.
class HttpFront {
 public:
  explicit HttpFront(Service& service);
  ~HttpFront();

  /// Listens on the host and port, 0 picking a free one, and answers the port; throws when it cannot bind.
  int Listen(const std::string& host, int port);
  /// Answers until `Stop`; returns at once after `Listen` fails.
  void Serve();
  /// Serves on a thread of its own, for tests and benchmarks.
  void ServeInBackground();
  void Stop();

 private:
  Service& service;
  std::unique_ptr<httplib::Server> server;
  std::thread background;
};

}  // namespace sv::server
