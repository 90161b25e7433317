#pragma once

#include <map>
#include <string>

#include "arguments.h"
#include "core/json.h"

namespace sv {

class Driver;

/// A word that the driver understands. A constant of this type in any file of the driver adds it:
///
///     const Command WAIT("wait", [](Driver& driver, Arguments& arguments, Json& answer) { ... });
class Command {
 public:
  /// Adds its results to `answer`, and throws a `CommandError` to fail. What it has added by then is still sent.
  using Action = void (*)(Driver& driver, Arguments& arguments, Json& answer);

  Command(const std::string& name, Action action) { all()[name] = action; }

  static std::map<std::string, Action>& all() {
    static std::map<std::string, Action> actions;
    return actions;
  }
};

}  // namespace sv
