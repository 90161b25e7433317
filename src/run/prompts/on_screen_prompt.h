#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sv {

class Label;

/// The one prompt line of the run's display, which the level's prompt triggers drive. It pops in, may hide itself
/// after a while, and pops out, all on real time: it works the same in slow motion and while time is stopped.
class OnScreenPrompt : public Component {
 public:
  static constexpr float POP_SECONDS = 0.5f;

  void Describe(Fields& fields) override;

  /// Restarts from any point, and drops the pending hide of an earlier showing. With a duration above 0 the prompt
  /// hides itself that many real seconds after its pop-in ends.
  void Show(const std::string& text, float duration);
  /// Nothing while it is hidden. During the pop-in it cancels it, so no automatic hide follows.
  void Hide();

  /// On the run display's prompt; nothing outside a scene with one.
  static void ShowText(const std::string& text, float delay);
  static void HideText();

  bool isShowing() const { return _isShowing; }
  bool isHiding() const { return _isHiding; }

 private:
  void StartTimer(float duration);

  Ref<Label> promptText;
  RoutineHandle _showCoroutine;
  bool _isShowing = false;
  bool _isHiding = false;
};

}  // namespace sv
