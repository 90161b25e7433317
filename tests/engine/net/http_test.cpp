/*
 * Sends requests through Http to a server that runs on a thread of the test itself, and checks the
 * answers that come back. Http::Send gives a task, Http::AwaitAnswers waits for the transfer, and
 * the frames run afterwards complete the task. Await goes through these stages in order, so each
 * test using it also checks that no task completes outside a frame.
 */
#include "engine/net/http.h"

#include <httplib.h>

#include <future>

#include "engine/net/network.h"
#include "support/engine_test.h"

namespace sv {
namespace {

class HttpTest : public EngineTest {
 protected:
  HttpTest() {
    using Request = const httplib::Request&;
    using Response = httplib::Response&;
    server.Post("/echo", [](Request in, Response out) { out.body = in.get_header_value("X-Name") + in.body; });
    // Holds its worker thread until the fixture ends, so a request to it stays unanswered for the
    // whole test.
    server.Get("/stall", [testEnd = ended.get_future().share()](Request, Response) { testEnd.wait(); });
    server.Get("/to-file", [](Request, Response out) { out.set_redirect("file:///etc/passwd"); });
    // One request per connection: an idle kept-alive connection would hold a worker until its
    // timeout and delay the join.
    server.set_keep_alive_max_count(1);
    address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // Must come before the stop and the join, since a handler still waiting in /stall would keep
    // the listener from finishing.
    ended.set_value();
    server.stop();
    listener.join();
  }

  HttpResponse Await(const Task<HttpResponse>& task) {
    EXPECT_FALSE(task.isDone());
    Http::AwaitAnswers(20);
    EXPECT_FALSE(task.isDone());
    RunFrames();
    return task.result();
  }

  std::string address;

 private:
  httplib::Server server;
  std::promise<void> ended;
  std::thread listener;
};

TEST_F(HttpTest, AnAnswerArrivesInALaterFrame) {
  // The explicit length keeps the zero byte, which shows that bodies are not cut off at it.
  const std::string bytes("a\0b", 3);
  const HttpResponse echo = Await(Http::Send({.url = address + "/echo", .body = bytes, .headers = {"X-Name: me"}}));
  EXPECT_TRUE(echo.isOk());
  EXPECT_EQ(echo.body, "me" + bytes);

  const HttpResponse missing = Await(Http::Send({address + "/missing"}));
  EXPECT_FALSE(missing.isOk() || missing.isNetworkError());
  EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpTest, WhatGetsNoAnswerIsANetworkError) {
  for (const std::string& url : {address + "/stall", address + "/to-file", std::string("file:///etc/passwd"),
                                 std::string("http://127.0.0.1:1/"), std::string()}) {
    const HttpResponse response = Await(Http::Send({.url = url, .timeoutSeconds = 0.1f}));
    EXPECT_TRUE(response.isNetworkError() && !response.isOk()) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(HttpTest, CuttingTheNetworkFailsRequestsOldAndNew) {
  const Task<HttpResponse> underWay = Http::Send({address + "/stall"});
  // Lets the request get under way, so that the cut meets one already sent as well as a new one.
  RunFrames();
  Network::SetReachable(false);
  EXPECT_EQ(Await(underWay).error, "No network connection");
  EXPECT_EQ(Await(Http::Send({.url = address + "/echo", .body = ""})).error, "No network connection");
}

}  // namespace
}  // namespace sv
