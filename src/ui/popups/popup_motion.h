#pragma once

#include <functional>

#include "engine/base/object.h"

namespace sv {

class Image;
class Node;

/// How a popup that opens itself comes and goes, as the game's own popups do: its overlay fades and its panel scales,
/// on unscaled time. Either part may be missing.
class PopupMotion {
 public:
  static constexpr float SECONDS = 0.3f;

  /// `overlayAlpha` below 0 takes the overlay's own, and keeps it for the next opening.
  static void Open(const Ref<Image>& overlay, float& overlayAlpha, const Ref<Node>& panel);
  /// `onClosed` runs once the panel has shrunk, or at once without a panel.
  static void Close(const Ref<Image>& overlay, const Ref<Node>& panel, std::function<void()> onClosed,
                    const Object* owner);
  static void Stop(const Ref<Image>& overlay, const Ref<Node>& panel);
};

}  // namespace sv
