#pragma once

#include "engine/scene/component.h"
#include "garage/screen/i_tab_listener.h"

namespace sv {

class GarageScreen;
class Image;

/// A cosmetics page of the garage: while it is open the boulder is dimmed and its pilot comes to the front, enlarged.
class CosmeticTab : public Component, public ITabListener {
 public:
  static constexpr float PILOT_SCALE = 1.25f;
  static constexpr float SCALE_SECONDS = 0.25f;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  void OnTabOpen() override;
  void OnTabClose() override;

 private:
  Ref<Node> _machinePilot;
  /// Optional: shows the equipped machine around the pilot.
  Ref<Image> _machineImage;
  Ref<GarageScreen> _garage;
};

}  // namespace sv
