#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/time.h"
#include "engine/content/content.h"

namespace sv {

/// A template that is asked for now and wanted in a later frame, which is when it is read.
class TemplateRequest {
 public:
  explicit TemplateRequest(std::string_view path) : path(path), requestFrame(Time::frameCount()) {}

  bool isDone() const { return Time::frameCount() > requestFrame; }
  /// Null when there is no such template.
  Node* asset() const { return Content::FindTemplate(path); }

 private:
  std::string path;
  int64_t requestFrame;
};

}  // namespace sv
