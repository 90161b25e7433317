#pragma once

namespace sv {

/// Angles in degrees, and arcs that run counter-clockwise from a start to an end, both included.
class Matha {
 public:
  /// Into [0, 360).
  static float ConvertToPositiveAngle(float angle);
  /// Into [-180, 180).
  static float ConvertToCenteredAngle(float angle);

  static bool IsBetween(float angle, float start, float end);
  /// Gives an angle in [0, 360). Off the arc it takes the end that is nearer as a plain number, not round the circle.
  /// An arc of no length clamps nothing.
  static float ClampAngle(float angle, float start, float end);
  static bool IsAngleIntersect(float checkStart, float checkEnd, float boundStart, float boundEnd);

  // For angles that are in [0, 360) already.
  static bool IsBetweenNormalizedPositive(float angle, float start, float end);
  static float ComputeAngleLengthNormalizedPositive(float start, float end);
};

}  // namespace sv
