/*
 * Each `Update` adds speed times frame time: 90 degrees a second gives 1.5 in 1/60 of a second.
 */
#include "core/components/rotate.h"

#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(Rotate);

void Rotate::Describe(Fields& fields) {
  fields("rotationSpeed", m_RotationSpeed);
  fields("flipSpeed", m_FlipSpeed);
}

void Rotate::Update() {
  transform().Rotate(m_RotationSpeed * Time::deltaTime());
  transform().SetFlip(transform().flip() + m_FlipSpeed * Time::deltaTime());
}

}  // namespace sv
