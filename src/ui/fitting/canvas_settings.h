#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace sv {

/// Beside a canvas: knows the screen's aspect, and picks by it how the canvas scales. It follows a resized window.
class CanvasSettings : public Component {
 public:
  /// The canvas has its size before anything on it wakes.
  static constexpr int ORDER = ENGINE_ORDER + 1;

  struct ScalerSettings {
    void Describe(Fields& fields);

    float maxAspect = 0;
    /// From 0, matching the width, to 1, matching the height.
    float match = 0;
  };

  /// A debugging aid; it shows from the next scene load.
  static bool isForcePortrait();
  static void SetForcePortrait(bool isForced);

  void Describe(Fields& fields) override;
  void OnCreate() override;

  std::optional<ScalerSettings> activeSettings;
  float aspect = 1;

 private:
  void Apply();

  std::vector<ScalerSettings> _settings;
};

}  // namespace sv
