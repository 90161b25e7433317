/*
 * Leaves an image without a sprite alone, as there is no size to take.
 */
#include "ui/fitting/image_pivot.h"

#include "engine/ui/image.h"

namespace sv {

SV_COMPONENT(ImagePivot);

void ImagePivot::UpdatePivot() {
  auto& image = node().RequireComponent<Image>();
  if (image.sprite()) image.SetNativeSize();
}

}  // namespace sv
