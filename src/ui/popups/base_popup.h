#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace sv {

class Image;
class RectTransform;

/// On the root of a popup: dims the screen, grows and shrinks the body on unscaled time, keeps the popup stack and
/// lowers the music. A subclass adds a `Show` that fills in its content and calls `OpenPopup`.
class BasePopup : public Component {
 public:
  static constexpr float POPUP_MUSIC_VOLUME = 0.4f;
  static constexpr float ANIM_DURATION = 0.3f;

  /// Declares `overlay`, `popup` and the action "Close".
  void Describe(Fields& fields) override;
  void OnDisable() override { isCloseUnderWay = false; }
  void OnDestroy() override;

  /// A popup with a name is reported and goes on the stack, once. Opening during the close cancels that close.
  void OpenPopup(std::optional<std::string> name = std::nullopt);
  /// Blocks input until `OnHideAnimationComplete`. Ignored unless `isOpen`.
  void ClosePopup();
  /// The last step of closing: lifts the blocker, deactivates the node and calls `_onClose`.
  virtual void OnHideAnimationComplete();

  /// Active, and not closing.
  bool isOpen() const;

  // The opening animations, for a popup that opens by itself.
  void FadeInOverlay();
  void ScalePopup();
  /// Grows the body out of another element, to the anchored position (0, 0).
  void ScalePopupFromTransform(const RectTransform& origin);

  std::optional<std::string> analyticsScreenName;

 protected:
  virtual bool _disableBlockerOnHide() const { return true; }
  virtual bool setPopupVolumeOnOpen() const { return true; }
  virtual bool fadeInOnOpen() const { return true; }
  virtual bool scaleOnOpen() const { return true; }
  virtual bool fadeOutOnClose() const { return true; }
  /// With this off, the subclass ends the close itself, and has to lift the blocker.
  virtual bool scaleOnClose() const { return true; }
  virtual bool pushOntoPopupStack() const { return true; }

  /// What the action "Close" does.
  virtual void Dismiss() { ClosePopup(); }

  /// Either may be absent.
  Ref<Image> _overlay;
  Ref<Node> _popup;
  /// Stays set after it is called.
  std::function<void()> _onClose;

 private:
  void CancelClose();

  /// The overlay's authored alpha, once known.
  float _overlayAlpha = -1;
  Tweener closeTween;
  bool isCloseUnderWay = false;
  bool hasPushedName = false;
};

}  // namespace sv
