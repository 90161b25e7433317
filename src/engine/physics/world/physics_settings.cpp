/*
 * Reads the physics settings and turns their two lists of layers into one matrix of ignored pairs.
 */
#include "engine/physics/world/physics_settings.h"

#include "engine/content/fields.h"

namespace sv {

SV_ASSET(PhysicsSettings);

void LayerMatrix::Set(Layer a, Layer b, bool collide) {
  // Writes both directions, so that Collide gives one answer whichever layer is named first.
  for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& mask = ignored[row.index()];
    mask = collide ? mask & ~LayerMask(column) : mask | column;
  }
}

void PhysicsSettings::Describe(Fields& fields) {
  fields("gravity", gravity);
  fields("velocityIterations", velocityIterations);
  fields("positionIterations", positionIterations);
  fields("only", _only);
  fields("never", _never);
}

void PhysicsSettings::OnLoaded() {
  const auto separate = [&](const std::string& name, LayerMask others) {
    const Layer layer = Layer::Named(name);
    for (int i = 0; i < Layer::LIMIT; ++i) {
      if (others.Contains(Layer(i))) layers.Set(layer, Layer(i), false);
    }
  };
  // A layer that may meet only layers 1 and 2 ignores the others, itself included. Entries only
  // take pairs away, so one list cannot restore what another removed.
  for (const auto& [name, others] : _only) separate(name, ~others);
  for (const auto& [name, others] : _never) separate(name, others);
}

}  // namespace sv
