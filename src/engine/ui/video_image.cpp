/*
 * Hands the current texture of the `VideoPlayer` to `Image` at each draw, so the picture follows
 * the player without being told of changes.
 */
#include "engine/ui/video_image.h"

#include "engine/render/video/video_player.h"
#include "engine/scene/node.h"

namespace sv {

SV_COMPONENT(VideoImage);

void VideoImage::Validate() {
  Image::Validate();
  node().RequireComponent<VideoPlayer>();
}

void VideoImage::Draw(DrawList& list, const Paint& paint) {
  const VideoPlayer& player = node().RequireComponent<VideoPlayer>();
  SetTexture(player.texture());
  if (player.isPrepared()) Image::Draw(list, paint);
}

}  // namespace sv
