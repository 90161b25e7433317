#pragma once

#include "engine/base/math.h"
#include "ui/fitting/aspect_ratio_adjuster.h"

namespace sv {

/// Moves and resizes its rectangle, from wherever it is.
class RectTransformAdjuster : public AspectRatioAdjuster {
 public:
  struct RectTransformSetting : AspectRatioSetting {
    void Describe(Fields& fields);

    Vec2 anchoredPositionOffset{0};
    Vec2 sizeDelta{0};
    /// A left and a right inset.
    Vec2 sizeWidthDelta{0};
  };

  void Describe(Fields& fields) override;

 private:
  const AspectRatioSetting* ChooseSetting(float aspect) const override;
  void SetSetting(const AspectRatioSetting& setting) override;

  std::vector<RectTransformSetting> settings;
};

}  // namespace sv
