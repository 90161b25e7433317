#pragma once

#include "engine/scene/component.h"

namespace sv {

/// Lays out its node's children mirrored while the language reads right to left, as a row of art, text and a button
/// reads from the right there: each child's horizontal anchor, pivot, position and margins change sides, and a label
/// or a layout aligned to one side aligns to the other. It follows every change of language while it is enabled.
class RightToLeftMirror : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool isMirrored() const { return _isMirrored; }

 private:
  void Apply();
  static void Mirror(Node& child);

  bool _isMirrored = false;
};

}  // namespace sv
