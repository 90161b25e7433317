/*
 * Extends the entries of the aspect table with grid measures, and overrides the hooks that choose
 * and apply one.
 */
#pragma once

#include "engine/ui/anchor.h"
#include "ui/fitting/aspect_ratio_adjuster.h"

namespace sv {

/// Gives the grid on its node other measures.
class GridLayoutRatioAdjuster : public AspectRatioAdjuster {
 public:
  struct GridLayoutSettings : AspectRatioSetting {
    void Describe(Fields& fields);

    Insets padding;
    Vec2 cellSize{100};
    Vec2 spacing{0};
  };

  void Describe(Fields& fields) override;

 private:
  const AspectRatioSetting* ChooseSetting(float aspect) const override;
  void SetSetting(const AspectRatioSetting& setting) override;

  // Must fall by `maxAspect`: with 2, 1 and 0.6, an aspect of 0.7 takes the entry for 1.
  std::vector<GridLayoutSettings> settings;
};

}  // namespace sv
