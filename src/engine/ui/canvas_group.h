#pragma once

#include "engine/ui/widget.h"

namespace sv {

/// Fades, locks or lets fingers through its node and all below it. Groups within groups multiply.
class CanvasGroup : public Widget {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { rectTransform().parts.group = this; }
  void OnDisable() override { rectTransform().parts.group = nullptr; }

  /// At 0 nothing shows, but fingers still hit.
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  /// While off, the controls below are hit but do not answer.
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// While off, fingers pass through to what lies behind.
  bool blocksPointer() const { return _blocksPointer; }
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksPointer = true;
};

}  // namespace sv
