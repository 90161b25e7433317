#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/tunables/references.h"
#include "engine/render/frame_timings.h"
#include "engine/scene/component.h"

namespace sv {

class Label;

/// A probe of the engine's render scale: it paints the picture with fewer pixels, a step at a time, and shows the
/// scale, the pixels really painted and what the latest frame cost. It starts at the scale that brings a screen
/// larger than the target size down to it, and the scale it reaches lasts until the launch ends, across scene loads.
class DynamicResolutionTest : public Component {
 public:
  static constexpr int kNumFrameTimings = 2;

  /// The scales the last probe set; −1 until one has started in this launch.
  static float oldWidthScale();
  static float oldHeightScale();

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

  /// One increment finer, up to the maximum; it takes effect with the next frame.
  void ScaleUp();
  /// One increment coarser, down to the minimum.
  void ScaleDown();

  float widthScale() const { return m_widthScale; }
  float heightScale() const { return m_heightScale; }
  void SetScales(float width, float height) { m_widthScale = width, m_heightScale = height; }
  /// Milliseconds; the GPU's time cannot be had and reads 0.
  double gpuFrameTime() const { return m_gpuFrameTime; }
  double cpuFrameTime() const { return m_cpuFrameTime; }

 private:
  static float FirstScale(float targetWidth, float targetHeight);
  void ApplyScales() const;
  /// The scales, and the pixels that are really painted.
  std::string ScaleAndResolution() const;

  Ref<Label> screenText;
  std::array<FrameTiming, 3> frameTimings{};
  /// Pixels.
  FloatReference targetWidth = 3840;
  FloatReference targetHeight = 2160;
  float maxResolutionWidthScale = 1;
  float maxResolutionHeightScale = 1;
  float minResolutionWidthScale = 0.5f;
  float minResolutionHeightScale = 0.5f;
  float scaleWidthIncrement = 0.1f;
  float scaleHeightIncrement = 0.1f;

  float m_widthScale = 1;
  float m_heightScale = 1;
  uint32_t m_frameCount = 0;
  double m_gpuFrameTime = 0;
  double m_cpuFrameTime = 0;
};

}  // namespace sv
