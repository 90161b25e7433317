#pragma once

#include <array>
#include <map>

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/scene/layer.h"

namespace sv {

/// Which layers meet which. At first all meet all.
class LayerMatrix {
 public:
  bool Collide(Layer a, Layer b) const { return !ignored[a.index()].Contains(b); }
  void Set(Layer a, Layer b, bool collide);

 private:
  std::array<LayerMask, Layer::LIMIT> ignored;
};

/// Settings/Physics.
class PhysicsSettings : public Asset {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded() override;

  Vec2 gravity{0, -9.81f};
  int velocityIterations = 8;
  int positionIterations = 3;
  LayerMatrix layers;

 private:
  /// By layer name: the only layers it meets, and layers it never meets.
  std::map<std::string, LayerMask> _only;
  std::map<std::string, LayerMask> _never;
};

}  // namespace sv
