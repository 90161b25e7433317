#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Picks the zoom of the camera on its node by the screen's aspect, once a scene.
class CameraAspectSizer : public Component {
 public:
  struct ScalerSettings {
    void Describe(Fields& fields);

    float maxAspect = 0;
    /// Half the height of the view, in metres.
    float size = 5;
  };

  void Describe(Fields& fields) override;
  void Start() override { Resize(); }

  /// Without a matching entry the camera keeps its size.
  void Resize();

 private:
  std::vector<ScalerSettings> _settings;
};

}  // namespace sv
