#pragma once

#include <functional>
#include <string>

#include "run/progress/run_modifiers.h"
#include "ui/popups/base_popup.h"

namespace sv {

class Label;

/// What a challenge run changes, and its play button. The modifiers are set on the popup.
class ChallengeLevelPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

  void Show(std::function<void()> onClose);
  void Hide() { ClosePopup(); }
  /// Leaves the modifiers in the save for the run that follows.
  void SetupChallengeLevel() const;
  /// English, as the challenge's lines are not translated. The damage has no line.
  static std::string BuildDescription(const RunModifiers& modifiers);

 private:
  Ref<Label> _descriptionText;
  RunModifiers _modifiers;
};

}  // namespace sv
