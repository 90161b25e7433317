#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sv {

class InGameScreen;
class Label;
class ParticleSystem;

/// A combo's phrase, which also pays the combo's coins.
class ComboText : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Dropped with its coins while a phrase shows, or the controls hint does.
  void Show(const std::string& phrase, int coins, bool showParticles);
  bool isShowing() const;

 private:
  Ref<InGameScreen> inGameScreen;
  Ref<Label> text;
  Ref<ParticleSystem> particles;
};

}  // namespace sv
