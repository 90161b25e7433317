#pragma once

#include <map>
#include <string>

namespace sv {

/// Posts a player's feedback, as JSON, to a chat service's webhook. A failed request is ignored.
class FeedbackSender {
 public:
  static void Send(const std::string& slackWebhookURL, const std::string& feedback, const std::string& action);

  /// One member, "text": the quoted feedback, then what was pressed and who sent it.
  static std::string CreateFeedbackJson(const std::string& feedback, const std::string& action,
                                        const std::map<std::string, std::string>& userData);
  /// Quotes each line and spells out &, < and >, for the chat's own markup. JSON escaping is the writer's job.
  static std::string EscapeFeedback(std::string feedback);
};

}  // namespace sv
