#pragma once

#include "services/analytics/a_user_data.h"

namespace sv {

/// What the game's tracker tells of the player with every event: progress, economy, equipment and test group, read
/// from the game as it stands at that moment. It stores almost nothing itself.
class ScarvaleUserData : public AUserData {
 public:
  // Written by the run's end.
  static constexpr std::string_view TOTAL_TIMES_PLAYED_KEY = "AGP_TOTAL_TIMES_PLAYED";
  static constexpr std::string_view TOTAL_WINS_KEY = "AGP_TOTAL_WINS";
  static constexpr std::string_view LOSSES_IN_A_ROW_KEY = "AGP_LOSSES_IN_A_ROW";
  static constexpr std::string_view WINS_IN_A_ROW_KEY = "AGP_WINS_IN_A_ROW";

  void InitializeUserData() override { level = 0; }
  bool IsValid() const override { return true; }
  /// A property whose record is missing (no level controller, mission tracker or equipped machine) is left out.
  void Populate(EventData& userProperties) const override;
  std::string ToString() const { return "[ScarvaleUserData] implement!!"; }

  int level = 0;

 protected:
  void Write(Json& record) const override;
  void Read(const Json& record) override;
};

}  // namespace sv
