#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sv {

/// Writes the version and build number, such as "v1.0b5", into the label beside it.
class BuildNumberDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  std::string prefix = "v";
  std::string suffix;
};

}  // namespace sv
