/*
 * Mirrors the boulder motor's fuel, throttle and refuels on the gauge in each Update. The motor is
 * fetched once, in Start, and without it Update does nothing.
 */
#include "world/boulder/controls/fuel_display.h"

#include "core/controllers/state_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "ui/widgets/movable_parent_mask.h"
#include "world/boulder/boulder.h"
#include "world/boulder/boulder_motor.h"

namespace sv {
namespace {

/// Changes from one colour to the other, a second.
constexpr float BLINK_RATE = 3.5f;

}  // namespace

SV_COMPONENT(FuelDisplay);

void FuelDisplay::Describe(Fields& fields) {
  fields("bg", bg);
  fields("fillImage", fillImage);
  fields("fill", fill);
  fields("idleColor", idleColor);
  fields("acceleratingColor", acceleratingColor);
  fields("bgColor", bgColor);
  fields("emptyFuelColor", emptyFuelColor);
  fields("dronesContainer", dronesContainer);
  fields("dronesText", dronesText);
}

void FuelDisplay::Start() {
  if (const Boulder* boulder = Boulder::Instance()) _motor = boulder->motor();
  if (StateController::IsTutorialActive()) node().SetActive(false);
}

void FuelDisplay::Update() {
  if (!_motor) return;
  fill->SetFillAmount(InverseLerp(0, _motor->totalFuel, _motor->currentFuel));
  fillImage->SetColor(_motor->pushed() ? acceleratingColor : idleColor);
  // Goes before Blink, which reads the count stored here.
  ShowRefuels();
  Blink();
}

void FuelDisplay::ShowRefuels() {
  const bool hasDrones = _motor->totalRefuels > 0;
  dronesContainer->SetActive(hasDrones);
  // The text is rewritten only when the count changes. The initial -1 differs from any real count,
  // so the first one gets written too.
  if (!hasDrones || _numRefuels == _motor->numRefuelsLeft) return;
  _numRefuels = _motor->numRefuelsLeft;
  dronesText->SetText(std::to_string(_numRefuels));
}

void FuelDisplay::Blink() {
  // Without refuels in the run the count stays at -1, so an empty tank alone is enough to blink.
  const bool isSpent = _motor->currentFuel <= 0 && _numRefuels <= 0;
  blinkSeconds = isSpent ? blinkSeconds + Time::deltaTime() : 0;
  // After 0.5 seconds the product is 1.75, which PingPong folds back to 0.25: a quarter of the way
  // to the empty colour. Zero seconds gives the plain background.
  bg->SetColor(Lerp(bgColor, emptyFuelColor, PingPong(blinkSeconds * BLINK_RATE, 1)));
}

}  // namespace sv
