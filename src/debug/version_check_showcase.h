#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Shows the version check's popups as a check that found the version behind would.
class VersionCheckShowcase : public Component {
 public:
  void Describe(Fields& fields) override;
};

}  // namespace sv
