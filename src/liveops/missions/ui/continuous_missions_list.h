#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace sv {

class ContinuousMissionDisplay;

/// The chains' tab: a row for each chain.
class ContinuousMissionsList : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();

  /// Nothing reads it: each row finds its chain by its own index.
  std::vector<Ref<ContinuousMissionDisplay>> displays;
};

}  // namespace sv
