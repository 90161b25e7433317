/*
 * Turns a player's typed feedback into one JSON message and posts it to a webhook. The feedback is
 * escaped and quoted, then followed by the button pressed and a fixed list of user data taken from
 * the analytics module. The request's task is not awaited, so a caller does not learn whether the
 * message arrived.
 */
#include "services/rateme/feedback_sender.h"

#include "core/json.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/scene/task.h"
#include "services/analytics/module/analytics_module.h"

namespace sv {
namespace {

void AppendExtraLine(std::string& text, std::string_view key, std::string_view value) {
  text += fmt::format("*{}*: {}\n", key, value);
}

// A key without data still gets its line, with nothing after the colon, so each message has the
// same lines in the same order.
void AppendExtraDataLine(std::string& text, std::string_view key, const std::map<std::string, std::string>& userData) {
  const auto found = userData.find(std::string(key));
  AppendExtraLine(text, key, found == userData.end() ? "" : found->second);
}

void AppendExtraData(std::string& text) { text += "EXTRA DATA\n"; }

HttpRequest CreateWebRequest(const std::string& url, std::string body) {
  return {.url = url, .body = std::move(body), .headers = {"Content-Type: application/json"}};
}

Task<> SendRequest(HttpRequest request) {
  const HttpResponse response = co_await Http::Send(request);
  // OnOperationComplete: nothing is retried or kept.
  (void)response.error;
}

}  // namespace

std::string FeedbackSender::EscapeFeedback(std::string feedback) {
  feedback = ReplaceAll(std::move(feedback), "\n", "\n>");
  // The & goes before < and >, whose replacements contain one: "a<b" becomes "a&lt;b", and in the
  // other order it would end as "a&amp;lt;b".
  feedback = ReplaceAll(std::move(feedback), "&", "&amp;");
  feedback = ReplaceAll(std::move(feedback), "<", "&lt;");
  return ReplaceAll(std::move(feedback), ">", "&gt;");
}

std::string FeedbackSender::CreateFeedbackJson(const std::string& feedback, const std::string& action,
                                               const std::map<std::string, std::string>& userData) {
  // The first > is added after the escaping, so it stays a plain quote mark.
  std::string text = ">" + EscapeFeedback(feedback) + "\n\n";
  AppendExtraData(text);
  AppendExtraLine(text, "Button pressed", action);
  for (const char* key : {"uuid", "adjust_adid_act", "device_type", "app_version", "session", "time_spent_in_game"}) {
    AppendExtraDataLine(text, key, userData);
  }
  // The writer escapes quotes, backslashes and control characters, so typed text can only ever be this one value.
  return Dump(Json{{"text", text}});
}

void FeedbackSender::Send(const std::string& slackWebhookURL, const std::string& feedback, const std::string& action) {
  // Empty, with an error logged, while the analytics module has not been started.
  std::map<std::string, std::string> userData;
  for (const auto& [key, value] : AnalyticsModule::GetAllUserData()) {
    // A value with no text form is kept as an empty string.
    userData[key] = EventData::TextOf(value).value_or("");
  }
  SendRequest(CreateWebRequest(slackWebhookURL, CreateFeedbackJson(feedback, action, userData)));
}

}  // namespace sv
