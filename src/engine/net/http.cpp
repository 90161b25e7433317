/*
 * Runs HTTP requests beside the game through one libcurl multi handle, without a thread of its
 * own. `Client` owns the exchanges, and each of them holds its curl handle, its headers and the
 * answer gathered so far. `Advance` moves the transfers along and marks those that have finished;
 * `Deliver` then resolves the marked ones, once a frame. A failed transfer also becomes an
 * `HttpResponse`, with the reason in `error`.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <array>
#include <chrono>
#include <list>

#include "engine/base/global.h"
#include "engine/base/math.h"
#include "engine/net/network.h"

namespace sv {
namespace {

constexpr size_t LARGEST_BODY_BYTES = size_t{256} << 20;
constexpr long MOST_REDIRECTIONS = 8;
constexpr long LONGEST_STALL_SECONDS = 60;

/// One request, from its sending until its answer is delivered.
class Exchange {
 public:
  Exchange(CURLM* pool, const HttpRequest& request) : pool(pool) {
    Configure(request);
    // A request that curl refuses is marked as ended here and is delivered like the others.
    if (const CURLMcode refusal = curl_multi_add_handle(pool, handle)) End(curl_multi_strerror(refusal));
  }
  // Curl keeps this object's address for its callbacks, so it must stay where it was built. The
  // `std::list` in `Client` sees to that, even when it is spliced.
  Exchange(const Exchange&) = delete;
  ~Exchange() {
    // The handle has to leave the pool before its cleanup, and the headers must outlive the handle
    // that uses them. If `End` has removed it already, the second removal does nothing.
    curl_multi_remove_handle(pool, handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  void End(std::string error) {
    curl_multi_remove_handle(pool, handle);
    response.error = std::move(error);
    // Goes by `status`, which must therefore be set before this call: a 404 keeps its body, while
    // a transfer cut short loses its half.
    if (response.isNetworkError()) response.body.clear();
    hasEnded = true;
  }

  void Complete(CURLcode result) {
    // The buffer tells more than the general text for the code, but curl does not fill it for
    // every failure.
    if (result != CURLE_OK) return End(errorText[0] ? errorText.data() : curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Whole-number division: 204 gives 2 and no error, 404 gives 4 and "HTTP 404".
    End(status / 100 == 2 ? "" : fmt::format("HTTP {}", status));
  }

  TaskSource<HttpResponse> answer;
  HttpResponse response;
  bool hasEnded = false;

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* exchange) {
    std::string& body = static_cast<Exchange*>(exchange)->response.body;
    body.append(bytes, count);
    // Returning anything but the count makes curl abort the transfer. The check follows the
    // append, so the body may pass the limit by one chunk first.
    return body.size() <= LARGEST_BODY_BYTES ? count : CURL_WRITEFUNC_ERROR;
  }

  void Configure(const HttpRequest& request) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MOST_REDIRECTIONS);
    // Rounded up, because 0 means no limit to curl: 0.0004 seconds become 1 millisecond.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(request.timeoutSeconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, LONGEST_STALL_SECONDS);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Or giving up on a request would wait for its name lookup to end.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText.data());
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (request.body) {
      // The size goes first, since the next option copies the body at once and would otherwise
      // stop at its first zero byte. Thanks to the copy, the caller's request need not outlive
      // `Send`.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
  }

  CURLM* pool;
  CURL* handle = curl_easy_init();
  curl_slist* headers = nullptr;
  std::array<char, CURL_ERROR_SIZE> errorText{};
};

class Client {
 public:
  Task<HttpResponse> Send(const HttpRequest& request) {
    if (!pool) pool.reset(curl_multi_init());
    Exchange& exchange = exchanges.emplace_back(pool.get(), request);
    EndAllIfOffline();
    return exchange.answer.task();
  }

  /// Does what needs no waiting. True while an answer is still to come.
  bool Advance() {
    if (exchanges.empty()) return false;
    EndAllIfOffline();
    int running = 0, unread = 0;
    curl_multi_perform(pool.get(), &running);
    while (const CURLMsg* message = curl_multi_info_read(pool.get(), &unread)) {
      Exchange* exchange = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
      // The result is read before `Complete` removes the handle, which invalidates the message.
      exchange->Complete(message->data.result);
    }
    return running > 0;
  }

  void AwaitTraffic(int milliseconds) { curl_multi_poll(pool.get(), nullptr, 0, milliseconds, nullptr); }

  void Deliver() {
    // Whoever hears an answer may send again, and that request belongs to a later frame.
    std::list<Exchange> ended;
    for (auto next = exchanges.begin(); next != exchanges.end();) {
      // `next` moves on before the splice, or the loop would walk on through `ended`.
      const auto exchange = next++;
      if (exchange->hasEnded) ended.splice(ended.end(), exchanges, exchange);
    }
    for (Exchange& exchange : ended) exchange.answer.Resolve(std::move(exchange.response));
  }

 private:
  void EndAllIfOffline() {
    if (Network::isReachable()) return;
    for (Exchange& exchange : exchanges) {
      if (!exchange.hasEnded) exchange.End("No network connection");
    }
  }

  // Declared before `exchanges` and so destroyed after them, as their destructors still use the
  // pool.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> pool{nullptr, curl_multi_cleanup};
  std::list<Exchange> exchanges;
};

}  // namespace

Task<HttpResponse> Http::Send(const HttpRequest& request) { return Global<Client>().Send(request); }

void Http::AwaitAnswers(double realSeconds) {
  using Clock = std::chrono::steady_clock;
  // Looked at about every millisecond, or sooner when there is traffic. Answers are not delivered
  // here but in the next `BeginFrame`.
  const auto deadline = Clock::now() + std::chrono::duration<double>(realSeconds);
  while (Global<Client>().Advance() && Clock::now() < deadline) Global<Client>().AwaitTraffic(1);
}

void Http::BeginFrame() {
  Global<Client>().Advance();
  Global<Client>().Deliver();
}

}  // namespace sv
