#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "liveops/missions/mission_type.h"
#include "ui/localization/text_id.h"

namespace sv {

class IntVariable;

/// One kind of mission. In its texts "$target$" stands for the target, and "(s)" for the plural's ending.
class MissionTemplate : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// Translated, with its placeholders still in it.
  std::string description() const;

  MissionType type = MissionType::Jump;
  /// Of a daily mission.
  int target = 1;
  std::string analyticsID;
  /// For a kind without `descriptionLocId`.
  std::string engDescription;
  TextId descriptionLocId;
  /// When set, the kind is drawn only once that level is unlocked.
  std::shared_ptr<IntVariable> unlockLevel;
};

}  // namespace sv
