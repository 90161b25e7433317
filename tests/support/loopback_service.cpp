/*
 * Runs the real server::Service behind an HTTP server in the test's own process. A Listener
 * translates each request for the service on a thread of its own, and Start points Network at the
 * port it got. Restart swaps content files between Stop and Start, leaving the data folder alone.
 */
#include "support/loopback_service.h"

#include <httplib.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "engine/net/network.h"
#include "server/service.h"

namespace sv {

// Keeps a reference to the service in its handlers, so the service must outlive it.
struct LoopbackService::Listener {
  explicit Listener(server::Service& service) {
    const auto answer = [&service](const httplib::Request& in, httplib::Response& out) {
      server::Request request{
          .method = in.method, .path = in.path, .body = in.body, .host = in.get_header_value("Host")};
      // The service takes the query without its question mark: "/config?a=1" gives "a=1".
      const size_t question = in.target.find('?');
      if (question != std::string::npos) request.query = in.target.substr(question + 1);
      const server::Reply reply = service.Answer(request);
      out.status = reply.status;
      out.set_content(reply.body, reply.contentType);
    };
    http.Get(".*", answer);
    http.Post(".*", answer);
    http.set_keep_alive_max_count(1);
    // The system picks a free port, known before the thread starts listening. The constructor then
    // waits until the server runs, so no request can come too early.
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
  }
  ~Listener() {
    // Stopping makes the thread's listen call return; without it the join would wait forever.
    http.stop();
    thread.join();
  }

  httplib::Server http;
  std::thread thread;
  int port = 0;
};

LoopbackService::LoopbackService(const std::map<std::string, std::string>& contentFiles) {
  static int counter = 0;
  // The process id separates test processes running side by side, the counter the services within
  // one.
  const std::string name = "scarvale-loopback-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  dataFolder = std::filesystem::temp_directory_path() / name;
  contentFolder = std::filesystem::temp_directory_path() / (name + "-content");
  // Clears what an earlier process with the same id may have left.
  std::filesystem::remove_all(dataFolder);
  std::filesystem::remove_all(contentFolder);
  std::filesystem::create_directories(contentFolder);
  std::filesystem::copy(SCARVALE_SOURCE_DIR "/content/server", contentFolder, std::filesystem::copy_options::recursive);
  Restart(contentFiles);
}

LoopbackService::~LoopbackService() {
  Stop();
  Network::SetServerUrl("");
  std::filesystem::remove_all(dataFolder);
  std::filesystem::remove_all(contentFolder);
}

void LoopbackService::Restart(const std::map<std::string, std::string>& contentFiles) {
  Stop();
  // Files named in an earlier call keep their text unless they are named again.
  for (const auto& [file, text] : contentFiles) std::ofstream(contentFolder / file) << text;
  Start();
}

void LoopbackService::Start() {
  service = std::make_unique<server::Service>(
      server::Service::Options{.dataFolder = dataFolder.string(), .contentFolder = contentFolder.string(), .now = [] {
                                 return static_cast<int64_t>(std::time(nullptr));
                               }});
  listener = std::make_unique<Listener>(*service);
  Network::SetServerUrl("http://127.0.0.1:" + std::to_string(listener->port));
}

void LoopbackService::Stop() {
  // The listener goes first, because its handlers still call the service.
  listener.reset();
  service.reset();
}

}  // namespace sv
