#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace sv {

/// A scene that is loading in the background.
struct SceneLoad {
  /// Rests at this value while `allowActivation` is off.
  static constexpr float READY = 0.9f;

  std::string name;
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// The one open scene. Scene "Name" is the template Scenes/Name, whose children become the top nodes.
class Scenes {
 public:
  /// Replaces the scene at the end of this frame. An unknown name is logged and changes nothing.
  static void Load(std::string_view name);
  /// Reads the scene at the end of this frame and opens it in a later one. Null for an unknown name.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  static bool Exists(std::string_view name);
  /// Empty before the first load.
  static const std::string& activeName();

  /// Raised once the old scene is gone, before the next one wakes.
  static Event<>& unloaded();
  /// Raised once the new scene is awake, before its `Start`s.
  static Event<>& loaded();

  /// Moves the node to the top and lets it survive scene loads.
  static void MakePersistent(Node& node);

  /// The unnamed holder of the top nodes, persistent ones included.
  static Node& root();

  /// The first component of a type in tree order. It walks the scene: keep the answer.
  template <class T>
  static T* Find(Include include = Include::Active) {
    return root().GetComponentInChildren<T>(include);
  }
  template <class T>
  static std::vector<T*> FindAll(Include include = Include::Active) {
    return root().GetComponentsInChildren<T>(include);
  }
  /// The first active node of that name or tag, at any depth.
  static Node* FindNode(std::string_view name);
  static Node* FindTagged(std::string_view tag);

 private:
  friend class Engine;

  /// Destroys what is due, and carries out a load.
  static void EndFrame();
  static void DestroyEverything();
  static void DestroyTopNodes(bool withPersistent);
  static void Open(const std::string& name);
};

/// Where a new copy goes. The position and rotation are in world space; without them it keeps its source's local ones.
struct Placement {
  Node* parent = nullptr;
  std::optional<Vec2> position;
  std::optional<float> rotation;
};

/// Copies a template or a live tree into the scene, and wakes it inside the call.
Node& Instantiate(const Node& source, const Placement& placement = {});

/// Copies the component's node, and gives the same component of the copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, const Placement& placement = {}) {
  size_t index = 0;
  while (source.node().components()[index].get() != &source) ++index;
  return static_cast<T&>(*Instantiate(source.node(), placement).components()[index]);
}

/// An empty, active node.
Node& CreateNode(std::string name, Node* parent = nullptr);

/// Takes effect at the end of the frame in which the scaled delay is over; until then the target works as before.
void Destroy(Node& node, float afterSeconds = 0);
/// Removes the component alone.
void Destroy(Component& component, float afterSeconds = 0);

}  // namespace sv
