/*
 * Brings angles into one turn first, so that the arc tests can work on plain numbers. The public
 * tests convert their input and hand it to the two `NormalizedPositive` helpers, which handle arcs
 * that pass through 0.
 */
#include "core/helpers/matha.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace sv {

float Matha::ConvertToPositiveAngle(float angle) {
  const float remainder = std::fmod(angle, 360.0f);
  // A tiny negative angle rounds up to a whole turn, hence the second remainder.
  return remainder < 0 ? std::fmod(remainder + 360, 360.0f) : remainder;
}

float Matha::ConvertToCenteredAngle(float angle) {
  // `std::remainder` goes to the nearest multiple, so 270 gives -90. Half a turn can come out with
  // either sign, so 180 is folded into -180.
  const float remainder = std::remainder(angle, 360.0f);
  return remainder == 180 ? -180 : remainder;
}

bool Matha::IsBetween(float angle, float start, float end) {
  return IsBetweenNormalizedPositive(ConvertToPositiveAngle(angle), ConvertToPositiveAngle(start),
                                     ConvertToPositiveAngle(end));
}

float Matha::ClampAngle(float angle, float start, float end) {
  for (float* each : {&angle, &start, &end}) *each = ConvertToPositiveAngle(*each);
  // An arc given as 0 to 360 also counts as having no length, since both ends convert to 0.
  if (start == end || IsBetweenNormalizedPositive(angle, start, end)) return angle;
  return std::abs(angle - end) < std::abs(angle - start) ? end : start;
}

bool Matha::IsAngleIntersect(float checkStart, float checkEnd, float boundStart, float boundEnd) {
  for (float* each : {&checkStart, &checkEnd, &boundStart, &boundEnd}) *each = ConvertToPositiveAngle(*each);
  if (ComputeAngleLengthNormalizedPositive(checkStart, checkEnd) <=
      ComputeAngleLengthNormalizedPositive(boundStart, boundEnd)) {
    // After the swap the check arc is the longer one, or an equal one.
    std::swap(checkStart, boundStart);
    std::swap(checkEnd, boundEnd);
  }
  // The shorter arc cannot enclose the longer, so they overlap only if one of its ends lies on it.
  return IsBetweenNormalizedPositive(boundStart, checkStart, checkEnd) ||
         IsBetweenNormalizedPositive(boundEnd, checkStart, checkEnd);
}

bool Matha::IsBetweenNormalizedPositive(float angle, float start, float end) {
  // An end below the start means that the arc passes through 0: from 350 to 20, 10 is inside and
  // 180, lying between 20 and 350, is not.
  return end < start ? !(end < angle && angle < start) : start <= angle && angle <= end;
}

float Matha::ComputeAngleLengthNormalizedPositive(float start, float end) {
  // From 350 to 20 this gives 20 - 350 + 360 = 30.
  return end - start + (start > end ? 360 : 0);
}

}  // namespace sv
