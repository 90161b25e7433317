/*
 * Turns arbitrary bytes into requests for one in-process service and aborts when a reply breaks
 * the contract. The service and its logged-in session are built at the first non-empty input and
 * kept for the rest of the run, so later inputs meet the same service object.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "server/service.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view APP_TOKEN = "fuzz-token";

struct Fixture {
  std::unique_ptr<sv::server::Service> service;
  std::string session;
};

Fixture& TheFixture() {
  static Fixture fixture = [] {
    sv::Log::SetOutputEnabled(false);
    // mkdtemp overwrites the six X characters in place, so the string must be mutable.
    std::string folder = (fs::temp_directory_path() / "scarvale-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    Fixture made;
    // The content folder is found relative to the running binary. The fixed clock keeps the time
    // from varying between runs.
    made.service = std::make_unique<sv::server::Service>(sv::server::Service::Options{
        .dataFolder = folder,
        .contentFolder = (fs::read_symlink("/proc/self/exe").parent_path() / "content/server").string(),
        .now = [] { return int64_t{1736164800}; },
        .appTokens = {std::string(APP_TOKEN)}});
    const sv::server::Reply login = made.service->Answer({.path = "/api/login",
                                                          .body = R"({"deviceId":"fuzz-device","platform":"IOS"})",
                                                          .appToken = std::string(APP_TOKEN)});
    // A failed login throws here, which ends the run rather than fuzzing with an empty session.
    made.session = nlohmann::json::parse(login.body).at("session");
    return made;
  }();
  return fixture;
}

}  // namespace

// A caller of the service that may send anything. The first byte chooses whether it is the game's token and a live
// session, and the method; the first line is the path, the rest the body. Whatever comes, the service answers a
// refusal in its contract's shape, never with its own failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  Fixture& fixture = TheFixture();
  const uint8_t choice = bytes[0];
  const std::string_view rest(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  // Without a newline, find gives npos and min makes it the full length: the whole rest is the
  // path and the body is empty.
  const size_t lineEnd = std::min(rest.find('\n'), rest.size());
  // Bit 1 adds the token, 2 the session, 4 picks GET; a first byte of 3 is a POST with both.
  sv::server::Request request{.method = choice & 4 ? "GET" : "POST",
                              .path = std::string(rest.substr(0, lineEnd)),
                              .body = std::string(rest.substr(std::min(lineEnd + 1, rest.size()))),
                              .appToken = choice & 1 ? std::string(APP_TOKEN) : "",
                              .session = choice & 2 ? fixture.session : ""};
  if (choice & 8) request.path = "/api/" + request.path;
  // "/api/a?b=1" becomes path "/api/a" and query "b=1"; the query is copied before resize cuts it
  // off.
  if (const size_t query = request.path.find('?'); query != std::string::npos) {
    request.query = request.path.substr(query + 1);
    request.path.resize(query);
  }
  const sv::server::Reply reply = fixture.service->Answer(request);
  if (reply.status < 200 || reply.status > 599 || reply.status == 500) std::abort();
  if (reply.contentType == "application/json") {
    // With exceptions off, malformed JSON yields a discarded value, which is no object and so
    // aborts below.
    const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
    if (!body.is_object()) std::abort();
    if (reply.status >= 400 && !body.contains("error")) std::abort();
  }
  return 0;
}
