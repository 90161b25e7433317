/*
 * Picks one of two sprites by the mode that Swap reads, which Start calls once OnCreate has looked
 * up the image.
 */
#include "liveops/events/event_mode_image_swap.h"

#include "core/controllers/state_controller.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace sv {

SV_COMPONENT(EventModeImageSwap);

void EventModeImageSwap::Describe(Fields& fields) {
  fields("normalSprite", normalSprite);
  fields("eventSprite", eventSprite);
}

void EventModeImageSwap::OnCreate() { _image = node().GetComponent<Image>(); }

void EventModeImageSwap::Start() {
  if (!normalSprite || !eventSprite) {
    // Only a warning: Swap still runs, so with one sprite missing the other mode still gets its
    // picture.
    Log::Warning("Sprite swap for {} is not valid because sprite references are null", node().name());
  }
  Swap();
}

void EventModeImageSwap::Swap() {
  if (!_image) return Log::Warning("[EventModeImageSwap] {} has no image to swap.", node().name());
  _image->SetSprite(StateController::isEventMode() ? eventSprite : normalSprite);
}

}  // namespace sv
