#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace sv {

/// Something the player operates. All that it shows darkens under a finger and turns grey while it is locked.
class Control : public Widget, public PressHandler {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// Its own switch.
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Whether it answers now: it is enabled, and neither its own switch nor a group above locks it.
  bool IsUsable() const;

  /// What its colours are multiplied by, and whether they are drained.
  float brightness() const;
  bool isGreyedOut() const { return _showsState && !_interactable; }

 private:
  bool _interactable = true;
  /// Off for one that must keep its colours, such as a backdrop that closes its dialog.
  bool _showsState = true;
  int fingersDown = 0;
};

}  // namespace sv
