#pragma once

#include "engine/physics/joint.h"

namespace sv {

/// Fixes two bodies to each other as they lie each time it takes hold.
class WeldJoint : public Joint {
 private:
  void Build(const Ends& ends) override;
};

}  // namespace sv
