/*
 * Two pairs of scales work together here: the component's own, which ScaleUp, ScaleDown and
 * SetScales change, and a launch-wide LastScales, which holds the pair last applied. Start fills
 * its own pair from the shared one, working that out first if it is still unset. Update compares
 * the two, passes a difference on to Rendering, and then rewrites the label with the newest frame
 * timings.
 */
#include "debug/developer/dynamic_resolution_test.h"

#include <algorithm>

#include "engine/device/display.h"
#include "engine/prelude.h"
#include "engine/render/rendering.h"
#include "engine/text/label.h"

namespace sv {
namespace {

// Negative stands for unset, which Start tells apart from a stored scale by testing for below
// zero.
struct LastScales {
  float width = -1;
  float height = -1;
};

}  // namespace

SV_COMPONENT(DynamicResolutionTest);

float DynamicResolutionTest::oldWidthScale() { return Global<LastScales>().width; }
float DynamicResolutionTest::oldHeightScale() { return Global<LastScales>().height; }

void DynamicResolutionTest::Describe(Fields& fields) {
  fields("screenText", screenText);
  fields("targetWidth", targetWidth);
  fields("targetHeight", targetHeight);
  fields("maxResolutionWidthScale", maxResolutionWidthScale);
  fields("maxResolutionHeightScale", maxResolutionHeightScale);
  fields("minResolutionWidthScale", minResolutionWidthScale);
  fields("minResolutionHeightScale", minResolutionHeightScale);
  fields("scaleWidthIncrement", scaleWidthIncrement);
  fields("scaleHeightIncrement", scaleHeightIncrement);
}

// Either way the longer side is brought to the target's width, which a portrait screen pays for with more pixels.
float DynamicResolutionTest::FirstScale(float targetWidth, float targetHeight) {
  const float longer = std::max(Display::size().x, Display::size().y);
  const float shorter = std::min(Display::size().x, Display::size().y);
  float scale = 1;
  if (shorter > targetHeight) scale = targetWidth / longer;
  // A 5120 by 2880 screen against the default target gives 3840 / 5120 = 0.75, used for both axes.
  if (longer > targetWidth) scale = targetWidth / longer;
  return scale;
}

void DynamicResolutionTest::Start() {
  LastScales& last = Global<LastScales>();
  if (last.width < 0 || last.height < 0) {
    const float scale = FirstScale(targetWidth.Value(), targetHeight.Value());
    last = {scale, scale};
  }
  m_widthScale = last.width;
  m_heightScale = last.height;
  ApplyScales();
  if (screenText) screenText->SetText(ScaleAndResolution() + "\n");
}

void DynamicResolutionTest::Update() {
  LastScales& last = Global<LastScales>();
  // Exact comparison is enough, because the shared pair is a plain copy of these members. It also
  // keeps the scale from being set again on frames where nothing changed.
  if (m_widthScale != last.width || m_heightScale != last.height) {
    ApplyScales();
    last = {m_widthScale, m_heightScale};
  }

  // The first frames have no two before them to measure.
  if (++m_frameCount <= kNumFrameTimings) return;
  FrameTimings::Capture();
  // With fewer than two timings the previous times stay, and the label is not rewritten this
  // frame.
  if (FrameTimings::GetLatest(std::span(frameTimings).first(kNumFrameTimings)) < kNumFrameTimings) {
    return Log::Info("Skipping frame {}, didn't get enough frame timings.", m_frameCount);
  }
  m_gpuFrameTime = frameTimings[0].gpuFrameTime;
  m_cpuFrameTime = frameTimings[0].cpuFrameTime;
  if (!screenText) return;
  const Vec2 factor = Rendering::renderScale();
  screenText->SetText(fmt::format("{}\nScaleFactor: {:.3f}x{:.3f}\nGPU: {:.3f} CPU: {:.3f}", ScaleAndResolution(),
                                  factor.x, factor.y, m_gpuFrameTime, m_cpuFrameTime));
}

void DynamicResolutionTest::ScaleUp() {
  // Only the members change here; Update applies them. With the default limits 0.75 goes to 0.85,
  // 0.95 and then 1, as the cap cuts off 1.05.
  m_heightScale = std::min(maxResolutionHeightScale, m_heightScale + scaleHeightIncrement);
  m_widthScale = std::min(maxResolutionWidthScale, m_widthScale + scaleWidthIncrement);
}

void DynamicResolutionTest::ScaleDown() {
  // The floor works the same way: 0.75 goes to 0.65, 0.55 and then 0.5 rather than 0.45.
  m_heightScale = std::max(minResolutionHeightScale, m_heightScale - scaleHeightIncrement);
  m_widthScale = std::max(minResolutionWidthScale, m_widthScale - scaleWidthIncrement);
}

void DynamicResolutionTest::ApplyScales() const { Rendering::SetRenderScale({m_widthScale, m_heightScale}); }

std::string DynamicResolutionTest::ScaleAndResolution() const {
  const Vec2 factor = Rendering::renderScale();
  // The pixels follow the factor Rendering reports, not the members, and are rounded up: 1366 ×
  // 0.75 = 1024.5 shows as 1025.
  return fmt::format("Scale: {:.3f}x{:.3f}\nResolution: {}x{}", m_widthScale, m_heightScale,
                     CeilToInt(Display::size().x * factor.x), CeilToInt(Display::size().y * factor.y));
}

}  // namespace sv
