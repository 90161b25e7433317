/*
 * Mirrors the main energy pool on screen. `Start` finds the pool and subscribes to its changes,
 * each of which rewrites the amount and floats the difference; `Update` polls the countdown. A
 * change that arrives during a flight restarts the floater from its recorded position.
 */
#include "economy/energy/energy_display.h"

#include "economy/energy/energy_controller.h"
#include "engine/prelude.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "gamedata/backend/time_helper.h"

namespace sv {
namespace {

constexpr float FLOAT_SECONDS = 2;
constexpr Vec2 FLOAT_WAY{0, -150};

}  // namespace

SV_COMPONENT(EnergyDisplay);

void EnergyDisplay::Describe(Fields& fields) {
  fields("isEventEnergy", _isEventEnergy);
  fields("text", _text);
  fields("timeContainer", _timeContainer);
  fields("timeText", _timeText);
  fields("gainParent", _gainParent);
  fields("gainGroup", _gainGroup);
  fields("plusText", _plusText);
  fields("gainIcon", _gainIcon);
  fields("gainText", _gainText);
  fields("gainGradient", _gainGradient);
  fields("gainColor", _gainColor);
  fields("loseColor", _loseColor);
}

void EnergyDisplay::Start() {
  if (_isEventEnergy) return node().SetActive(false);
  // The authored place is recorded before any flight moves the parent, as each flight starts from
  // it.
  gainAnchoredPosition = _gainParent->anchoredPosition();
  if (EnergyController* controller = EnergyController::instance()) _tracker = controller->mainEnergyTracker();
  if (!_tracker) return Log::Error("[EnergyDisplay] Tracker is null. IsEventEnergy ={}", _isEventEnergy);

  _tracker->EventEnergyChanged.Subscribe(this, &EnergyDisplay::OnEnergyChanged);
  // Equal values fill in the label without floating anything.
  OnEnergyChanged(_tracker->energy(), _tracker->energy());
  if (!_tracker->isTrackerEnabled()) node().SetActive(false);
}

void EnergyDisplay::Update() {
  // A negative number hides the countdown, while 0 still shows it.
  const int seconds = _tracker ? _tracker->GetTimeToNextEnergy() : -1;
  _timeContainer->SetActive(seconds >= 0);
  if (seconds >= 0) _timeText->SetText(TimeHelper::GetHMSStringFromSeconds(seconds, false, true, false, true));
}

void EnergyDisplay::OnEnergyChanged(int oldValue, int newValue) {
  _text->SetText(fmt::format("{}/{}", newValue, _tracker->maxEnergy()));
  // Widened before subtracting, so two amounts far apart cannot overflow an int.
  if (newValue != oldValue) FloatChange(int64_t{newValue} - oldValue);
}

void EnergyDisplay::FloatChange(int64_t change) {
  const Color& color = change < 0 ? _loseColor : _gainColor;
  _plusText->SetColor(color);
  _gainIcon->SetColor(color);
  _gainText->SetColor(color);
  _plusText->SetText(change < 0 ? "-" : "+");
  _gainText->SetText(std::to_string(std::abs(change)));

  Node& floater = _gainParent->node();
  // The fade belongs to this component and the movement to the floater, so both must be ended, or
  // an old flight would fight the new one.
  Tweens::Kill(*this);
  Tweens::Kill(floater);
  _gainGroup->SetAlpha(0);
  _gainParent->SetAnchoredPosition(gainAnchoredPosition);
  floater.SetActive(true);
  // Time runs evenly here because the curve alone shapes the fade.
  Tweens::Value(*this, 0, 1, FLOAT_SECONDS, [this](float t) {
    _gainGroup->SetAlpha(_gainGradient.Evaluate(t));
  }).SetEase(Ease::Linear);
  UiTweens::AnchoredMove(floater, gainAnchoredPosition + FLOAT_WAY, FLOAT_SECONDS)
      .SetEase(Ease::OutCubic)
      .OnComplete([&floater] { floater.SetActive(false); });
}

}  // namespace sv
