#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "services/rateme/in_game_popup.h"

namespace sv {

class Button;
class Image;
class RateUsStar;

/// The game's request for a rating: five stars chosen by pressing and dragging, a send button and a close button. The
/// rate-me flow makes a copy for each showing, which opens itself as it starts.
class RateUsPopup : public RequestPopup {
 public:
  static constexpr float ANIM_DURATION = 0.3f;

  void Describe(Fields& fields) override;
  void Start() override;
  void OnDestroy() override;

  /// Send: always five stars, whatever was chosen.
  void Rate();
  /// Close: no stars, so the player is reminded later.
  void Hide();

  void PointerDownStar(RateUsStar& star);
  void PointerUpStar(RateUsStar& star);
  void PointerEnterStar(RateUsStar& star);
  void PointerExitStar(RateUsStar& star);

  int numStars() const { return _numStars; }

  Sprite noStarSprite;
  Sprite starSprite;
  std::vector<Ref<RateUsStar>> stars;
  Ref<Button> sendButton;
  std::string analyticsScreenName;

 private:
  static bool _disableBlockerOnHide() { return true; }
  void OpenPopup(const std::string& name);
  void ClosePopup();
  void OnHideAnimationComplete();
  void SetNumStars(int count);
  void Select(RateUsStar& star);

  int _numStars = 0;
  std::function<void(int)> _onCloseStars;
  bool isSelectingStars = false;
  Ref<RateUsStar> currentStar;
  Ref<Image> _overlay;
  Ref<Node> _popup;
  /// Shown while a star is chosen, to draw the eye to the send button.
  Ref<Node> _callToAction;
  float _overlayAlpha = -1;
  std::function<void()> _onClose;
  bool isClosing = false;
};

}  // namespace sv
