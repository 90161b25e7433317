#pragma once

#include <exception>
#include <string_view>

#include "engine/base/object.h"

namespace sv {

/// Bugs that the game survived. A player plays on; a test or a driver run with any fails.
class Faults {
 public:
  /// Logs and counts a fault. `where` may be null.
  static void Report(const Object* where, std::string_view what);
  static int count();

  /// Runs a callback of `where`, turning whatever it throws into a fault.
  template <class Callback>
  static void Guard(const Object* where, Callback&& callback) {
    const ObjectId id = where ? where->objectId() : ObjectId{};
    try {
      callback();
    } catch (const std::exception& error) {
      Report(Object::Find(id), error.what());
    }
  }
};

}  // namespace sv
