#pragma once

#include "engine/ui/image.h"

namespace sv {

/// Shows the picture of the `VideoPlayer` beside it, and nothing until that is prepared.
class VideoImage : public Image {
 public:
  void Validate() override;
  void Draw(DrawList& list, const Paint& paint) override;
};

}  // namespace sv
