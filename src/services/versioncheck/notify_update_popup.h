#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "services/rules/scriptable_rules.h"

namespace sv {

class Image;
class RectTransform;

/// A popup of the version check, which waits for it to close. The check makes a copy under a canvas of its own and
/// destroys both once it is closed.
class NotifyUpdatePopup : public Component {
 public:
  /// Declares the actions "Close" and "OpenStore".
  void Describe(Fields& fields) override;

  Task<bool> OpenAsync() const { return m_taskCompletion.task(); }
  /// Only the first call counts.
  void Close() { m_taskCompletion.SetCompleted(); }
  bool isClosed() const { return OpenAsync().isDone(); }
  /// The game's page in the platform's store.
  void OpenStore();

 private:
  TaskCompletionSource m_taskCompletion;
};

/// Opens and closes as the game's own popups do: the overlay fades and the panel scales, on unscaled time, and the
/// music is lowered meanwhile.
class NotifyBasePopup : public NotifyUpdatePopup {
 public:
  static constexpr float POPUP_MUSIC_VOLUME = 0.4f;
  static constexpr float MUSIC_VOLUME = 0.7f;
  static constexpr float ANIM_DURATION = 0.3f;

  /// Declares the action "ClosePopup".
  void Describe(Fields& fields) override;
  void OnDestroy() override;

  /// With a name, it is reported as a shown screen and pushed on the popup stack.
  void OpenPopup(const std::string& analyticsScreenName);
  /// Ignored while it closes already.
  void ClosePopup();
  void ScalePopupFromTransform(const RectTransform& origin);

  std::string analyticsScreenName;

 protected:
  virtual bool disableBlockerOnHide() const { return true; }
  virtual void OnHideAnimationComplete();

  std::function<void()> _onClose;

 private:
  Ref<Image> _overlay;
  Ref<Node> _popup;
  /// Below 0: the overlay's own, taken at the first opening.
  float _overlayAlpha = -1;
  bool isClosing = false;
};

/// For a version below the oldest supported: the only way on is the store.
class NotifyForceUpdatePopup : public NotifyBasePopup {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  void Show(std::function<void()> onClose);
  void Hide() { ClosePopup(); }
};

/// For a version with a newer one out: the store, or on to the game.
class NotifyOptionalUpdatePopup : public NotifyBasePopup {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  /// `onCloseChoice` hears whether the player agreed to update.
  void Show(std::function<void(bool)> onCloseChoice);
  /// Closes at once, without the closing animation.
  void ContinueToGame();

 protected:
  void OnHideAnimationComplete() override;

 private:
  /// Nothing sets it.
  bool _didAgree = false;
  std::function<void(bool)> _onCloseChoice;
};

}  // namespace sv
