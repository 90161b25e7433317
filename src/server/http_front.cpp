#include "server/http_front.h"

// A burst of games connecting at once would otherwise overflow the queue and wait a second for the retry.
#define CPPHTTPLIB_LISTEN_BACKLOG 256
#define CPPHTTPLIB_THREAD_POOL_COUNT 16
#include <httplib.h>

#include "server/service.h"

namespace sv::server {

HttpFront::HttpFront(Service& service) : service(service), server(std::make_unique<httplib::Server>()) {
  // Anything longer is refused before it is read; the service itself refuses what lies between.
  server->set_payload_max_length(Service::MAX_BODY_BYTES * 2);
  const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
    Request request{.method = in.method,
                    .path = in.path,
                    .body = in.body,
                    .appToken = in.get_header_value("X-App-Token"),
                    .session = in.get_header_value("X-Session"),
                    .host = in.get_header_value("Host")};
    const size_t question = in.target.find('?');
    if (question != std::string::npos) request.query = in.target.substr(question + 1);
    const Reply reply = this->service.Answer(request);
    out.status = reply.status;
    out.set_content(reply.body, reply.contentType);
  };
  server->Get(".*", handle);
  server->Post(".*", handle);
}

HttpFront::~HttpFront() { Stop(); }

int HttpFront::Listen(const std::string& host, int port) {
  const int bound = port == 0 ? server->bind_to_any_port(host) : (server->bind_to_port(host, port) ? port : -1);
  if (bound < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  return bound;
}

void HttpFront::Serve() { server->listen_after_bind(); }

void HttpFront::ServeInBackground() {
  background = std::thread([this] { Serve(); });
  while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpFront::Stop() {
  server->stop();
  if (background.joinable()) background.join();
}

}  // namespace sv::server
