#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace sv {

class FloatVariable;

/// A line in the world at the best distance reached so far, which keeps to the boulder's height until it is near.
class BestScoreLine : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  float stopCopyDistance = 30;
  std::shared_ptr<FloatVariable> disableDistance;
};

}  // namespace sv
