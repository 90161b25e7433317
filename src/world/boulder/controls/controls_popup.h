#pragma once

#include <vector>

#include "engine/base/math.h"
#include "ui/popups/simple_popup.h"

namespace sv {

class ControlToggleButton;
class Image;
class RectTransform;

/// Where the run's controls sit: mirrored or not, and one of the offset choices across and up. A scaled preview of
/// the run's overlay follows each change at once; the overlay itself takes the choices at the next run's start.
class ControlsPopup : public SimplePopup {
 public:
  void Describe(Fields& fields) override;
  /// As many choices across as up, each button with its own index.
  void Validate() override;
  /// Opens on the saved layout, with the mirror icon turned to match.
  void Show() override;

  void ToggleMirror();
  /// Saves one offset choice.
  void SetControls(bool isHorizontal, int index);

 private:
  void UpdatePreview();
  void UpdateMirrorIcon(bool isMirrored);

  Ref<Image> mirrorIcon;
  std::vector<Ref<ControlToggleButton>> horizontalControls;
  std::vector<Ref<ControlToggleButton>> verticalControls;
  /// The miniature screen.
  Ref<Image> preview;
  Ref<RectTransform> movementContainer;
  Ref<RectTransform> abilitiesContainer;
  /// The two columns of the preview's ability buttons: slots 1 and 3, and slots 0 and 2. Mirrored, they change
  /// places, as the overlay's buttons do.
  Ref<RectTransform> innerWeapons;
  Ref<RectTransform> outerWeapons;

  Vec2 _defaultMovementPosition{0};
  Vec2 _defaultAbilitiesPosition{0};
  bool _isInitialized = false;
};

}  // namespace sv
