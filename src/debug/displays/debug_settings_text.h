#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sv {

/// The build's settings and those of the backend, the data loader and the attribution service, one to a line, on its
/// own label. The backend's application token is shown masked, never as it is.
class DebugSettingsText : public Component {
 public:
  void Start() override;

  static std::string GetText();
};

}  // namespace sv
