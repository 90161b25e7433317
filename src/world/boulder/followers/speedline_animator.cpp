/*
 * Flickers a line's widths and scrolls its texture from a playback position that loops once a
 * second; OnCreate must have stored the authored widths that Update scales.
 */
#include "world/boulder/followers/speedline_animator.h"

#include "engine/prelude.h"
#include "engine/render/effects/line_renderer.h"

namespace sv {

SV_COMPONENT(SpeedlineAnimator);

void SpeedlineAnimator::Describe(Fields& fields) {
  fields("offsetSpeedCurve", _offsetSpeedCurve);
  fields("tilingCurve", _tilingCurve);
  fields("speedMultiplier", _speedMultiplier);
  fields("startWidthPulseRange", _startWidthPulseRange);
  fields("endWidthPulseRange", _endWidthPulseRange);
  fields("lineRenderer", _lineRenderer);
}

void SpeedlineAnimator::OnCreate() {
  if (!_lineRenderer) return;
  _lineStartWidth = _lineRenderer->startWidth();
  _lineEndWidth = _lineRenderer->endWidth();
}

void SpeedlineAnimator::Update() {
  // At a time scale of 0 the position stands still, but the random widths would go on flickering.
  if (!_lineRenderer || Time::timeScale() == 0) return;
  _curPlaybackPosition = Repeat(_curPlaybackPosition + Time::deltaTime(), 1);
  const float startShare = flicker.Range(_startWidthPulseRange.x, _startWidthPulseRange.y);
  const float endShare = flicker.Range(_endWidthPulseRange.x, _endWidthPulseRange.y);
  _lineRenderer->SetWidths(_lineStartWidth * startShare, _lineEndWidth * endShare);

  if (_speedMultiplier == 0) Log::Info("{}", _curPlaybackPosition);
  const float shift = _speedMultiplier * _offsetSpeedCurve.Evaluate(_curPlaybackPosition);
  // Wrapping keeps the offset from growing without end, and on a tiling sprite the jump back by
  // one repeat does not show.
  _lineRenderer->SetTextureOffset(Repeat(_lineRenderer->textureOffset() - shift, 1));
  _lineRenderer->SetTiling(_tilingCurve.Evaluate(_curPlaybackPosition));
}

}  // namespace sv
