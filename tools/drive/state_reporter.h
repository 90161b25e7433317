#pragma once

#include <vector>

#include "core/json.h"

namespace sv {

/// Fills in a share of the answer to `state`. A constant of this type in any file of the driver adds it:
///
///     const StateReporter WALLET([](Json& state) { state["coins"] = ...; });
///
/// It only looks: asking for the state must neither change the game nor wake any of it.
class StateReporter {
 public:
  using Report = void (*)(Json& state);

  explicit StateReporter(Report report) { all().push_back(report); }

  static std::vector<Report>& all() {
    static std::vector<Report> reports;
    return reports;
  }
};

}  // namespace sv
