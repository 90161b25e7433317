#pragma once

#include <deque>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "ui/screens/ui_screen.h"

namespace sv {

class Canvas;
class ContinuePopup;
class GarageScreen;
class Image;
class InGameScreen;
class Label;
class PlayerUIControls;
class ResultsScreen;
class SagaMapScreen;

/// On the game's canvas: keeps exactly one main screen shown, and owns the input blocker and the shared colours.
class UIController : public Component {
 public:
  using Screen = ScreenType;

  /// Empty in a scene that has none.
  static Ref<UIController> instance();

  void Describe(Fields& fields) override;
  void Validate() override;

  /// Dropped while another switch is under way. The scene's first switch is not animated.
  void SetActiveScreen(Screen screen);
  bool isAnimating() const { return _numActiveAnimations > 0; }

  /// Swallows every touch. Without `showLoading` it is invisible.
  void BlockInput(bool showLoading, std::string_view showText);
  void UnblockInput();

  void TrackActiveScreen();
  void TrackShownUI(std::string uiID);
  /// The screen or popup shown one or two before the newest; empty when there was none.
  std::string GetPreviousUI1Step() const { return HistoryEntry(1); }
  std::string GetPreviousUI2Step() const { return HistoryEntry(2); }

  /// Both clamp their argument. The last tier colour is for tier 1000 alone.
  Color GetTierColor(int tier) const;
  Color GetRarityColor(int index) const;

  Canvas& canvas() const;
  /// Empty for `None`.
  Ref<UIScreen> FindScreen(Screen screen) const;

  // These are templates so that only their callers need the class's header. Empty when the scene lacks the part.
  template <class T = SagaMapScreen>
  Ref<T> screenSagaMap() const {
    return dynamic_cast<T*>(_screenSagaMap.get());
  }
  template <class T = GarageScreen>
  Ref<T> screenMainGarage() const {
    return dynamic_cast<T*>(_screenMainGarage.get());
  }
  template <class T = GarageScreen>
  Ref<T> screenEventGarage() const {
    return dynamic_cast<T*>(_screenEventGarage.get());
  }
  template <class T = InGameScreen>
  Ref<T> screenInGame() const {
    return dynamic_cast<T*>(_screenInGame.get());
  }
  template <class T = ResultsScreen>
  Ref<T> screenResult() const {
    return dynamic_cast<T*>(_screenResult.get());
  }
  template <class T = ContinuePopup>
  Ref<T> continuePopup() const {
    return _continuePopup ? _continuePopup->GetComponent<T>() : nullptr;
  }
  template <class T = PlayerUIControls>
  Ref<T> controls() const {
    return _controls ? _controls->GetComponent<T>() : nullptr;
  }

  Ref<Node> confettiFx;
  /// At (base booster type - 1).
  std::vector<Sprite> boosterSprites;

  Screen previousActiveScreen = Screen::None;
  Screen currentActiveScreen = Screen::None;
  Screen nextActiveScren = Screen::None;
  /// The last animation of a switch has ended.
  Event<> EventAnimationComplete;

 private:
  /// Those that exist, in the order they are told to show or hide.
  std::vector<UIScreen*> screens() const;
  void OnScreenAnimationComplete();
  Routine SafetyCheck();
  std::string HistoryEntry(size_t stepsBack) const;

  Ref<UIScreen> _screenSagaMap, _screenMainGarage, _screenEventGarage, _screenInGame, _screenResult;
  Ref<Node> _continuePopup;
  Ref<Node> _controls;
  Ref<Image> _inputBlocker;
  Ref<Node> _loadingIcon;
  Ref<Label> _inputBlockerText;
  Color _blockingColor;
  std::vector<Color> _tierColors;
  std::vector<Color> _rarityColors;

  bool _hasSetFirstActive = false;
  int _numActiveAnimations = 0;
  RoutineHandle _safetyCheck;
  std::deque<std::string> _uiHistory;
};

}  // namespace sv
