/*
 * LateUpdate counts frames while a one-second window runs down, then stores the count, shows it
 * with the mean of the stored counts and opens a new window.
 */
#include "debug/displays/fps_display.h"

#include <numeric>

#include "core/startup/build_info.h"
#include "engine/prelude.h"
#include "engine/text/label.h"

namespace sv {

SV_COMPONENT(FPSDisplay);

namespace {

constexpr float WINDOW_SECONDS = 1;

}  // namespace

void FPSDisplay::Describe(Fields& fields) {
  fields("averageNumSeconds", averageNumSeconds);
  fields("label", label);
}

void FPSDisplay::Start() {
  if (!BuildInfo::info().isCheatsEnabled) return node().SetActive(false);
  if (!label) label = node().GetComponent<Label>();
  captureTimeLeft = WINDOW_SECONDS;
  numFrames = 0;
}

void FPSDisplay::LateUpdate() {
  // Unscaled time keeps slow motion or a paused game from stretching the window.
  captureTimeLeft -= Time::unscaledDeltaTime();
  ++numFrames;
  if (captureTimeLeft >= 0) return;
  fpsAverage.push_back(static_cast<float>(numFrames));
  // At least one count is kept, so the mean never divides by zero. With 3, counts of 60, 58, 62
  // and 57 drop the 60 and average 59.
  const auto kept = static_cast<size_t>(std::max(averageNumSeconds, 1));
  if (fpsAverage.size() > kept) fpsAverage.erase(fpsAverage.begin(), fpsAverage.end() - static_cast<ptrdiff_t>(kept));
  const float mean =
      std::accumulate(fpsAverage.begin(), fpsAverage.end(), 0.0f) / static_cast<float>(fpsAverage.size());
  if (label) label->SetText(fmt::format("{}(a: {})", numFrames, mean));
  // What the window overran by is dropped.
  captureTimeLeft = WINDOW_SECONDS;
  numFrames = 0;
}

}  // namespace sv
