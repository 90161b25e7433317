#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace sv {

class SagaLevel;

/// One level's place on the hub's hill. Its children, in order, are where its checkpoint dots sit.
class SagaLevelReference : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// Back along a straight run: as long as there is exactly one anchor before, and that one does not branch.
  SagaLevelReference* GetFirstLevelInBranch();
  Vec2 position() const;

  /// From 0, for level index + 1.
  int index = 0;
  /// The area.
  int hillIndex = 0;
  /// The older node view on this anchor; a node display that takes the anchor over lets it go.
  Ref<SagaLevel> button;
  std::vector<Ref<Node>> checkpointReferences;
  std::vector<Ref<SagaLevelReference>> previous, next;
};

}  // namespace sv
