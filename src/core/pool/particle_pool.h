#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace sv {

/// For a component at the top of a pooled template that must start afresh when it is reused. One `Start` override
/// serves both this and `Component`.
class IPoolResettable {
 public:
  virtual void Start() = 0;

 protected:
  ~IPoolResettable() = default;
};

/// Reuses the effects and short-lived objects of the current scene. An object is given back by deactivating it,
/// usually with `DisableByTime`.
///
/// Each call gives the placed object, which hangs under `parent` or else under the pool. Position and rotation are in
/// world space. A missing template is logged and gives null. Templates are told apart by their name.
class ParticlePool : public Component {
 public:
  /// Made on first use; it ends with the scene.
  static ParticlePool& Instance();

  static Node* InstantiateObject(std::string_view resourcePath, Vec2 position, float rotation = 0,
                                 Node* parent = nullptr);
  static Node* InstantiateObject(Ref<Node> source, Vec2 position, float rotation = 0, Node* parent = nullptr);
  /// These also play the object's particle system.
  static Node* InstantiateParticles(std::string_view resourcePath, Vec2 position, float rotation = 0,
                                    Node* parent = nullptr);
  static Node* InstantiateParticles(Ref<Node> source, Vec2 position, float rotation = 0, Node* parent = nullptr);

 private:
  Node& PooledInstantiate(std::string_view key, const Node& source, Vec2 position, float rotation, Node* parent);
  void Attach(Node& object, Node* parent);

  std::map<std::string, std::vector<Ref<Node>>> _pool;
};

}  // namespace sv
