#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace sv {

class CopyMap;

/// Whether a search goes into inactive nodes. The node it starts from is always searched.
enum class Include { Active, Inactive };
/// What stays the same when a node gets another parent.
enum class Keep { World, Local };

/// A named place in the scene tree, with components. It owns its children. The game makes one with `Instantiate` or
/// `CreateNode` and ends it with `Destroy` (scenes.h). Nothing is freed before the end of the frame, so a plain
/// pointer is good for the rest of a callback; to keep one for longer, use a `Ref`.
class Node final : public Object {
 public:
  explicit Node(std::string name) : nodeName(std::move(name)) {}
  Node(const Node&) = delete;
  ~Node() override;

  const std::string& name() const { return nodeName; }
  void SetName(std::string name) { nodeName = std::move(name); }
  const std::string& tag() const { return nodeTag; }
  void SetTag(std::string tag) { nodeTag = std::move(tag); }
  Layer layer() const { return nodeLayer; }
  void SetLayer(Layer layer);
  Transform& transform() { return place; }
  const Transform& transform() const { return place; }

  /// Its own switch, whatever those above it say.
  bool activeSelf() const { return isSwitchedOn; }
  bool activeInHierarchy() const { return isActive; }
  /// Wakes or disables the components below, inside the call.
  void SetActive(bool active);

  /// Null at the top of a scene or template.
  Node* parent() const { return holder && !holder->isSceneRoot ? holder : nullptr; }
  /// Copy the list before a walk that adds or moves children.
  const std::vector<Node*>& children() const { return childNodes; }
  int childCount() const { return static_cast<int>(childNodes.size()); }
  /// Throws outside the range.
  Node& child(int index) const { return *childNodes.at(index); }
  /// Null moves it to the top of the scene.
  void SetParent(Node* newParent, Keep keep = Keep::World);
  int siblingIndex() const;
  /// Clamped to the list.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// Follows names separated by '/', among them "." and "..". Null when a step is missing.
  Node* Find(std::string_view path);
  /// Whether this is `other` or lies below it.
  bool IsWithin(const Node& other) const;
  /// True in a template, which is in no scene.
  bool isTemplate() const;
  std::string path() const;
  std::string DebugName() const override { return path(); }

  /// On an active node the new component wakes inside the call.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(ComponentType::Of(typeid(T))));
  }
  Component& AddComponent(const ComponentType& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return ownComponents; }

  /// `T` may be a base class or an interface. Null when there is none.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : ownComponents) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Throws when there is none.
  template <class T>
  T& RequireComponent() const {
    T* found = GetComponent<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Gather(found);
    return found;
  }

  /// This node first, then upwards.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* node = this; node; node = node->holder) {
      if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  /// This node first, then depth first.
  template <class T>
  T* GetComponentInChildren(Include include = Include::Active) const {
    T* found = GetComponent<T>();
    for (auto next = childNodes.begin(); !found && next != childNodes.end(); ++next) {
      if ((*next)->IsIncluded(include)) found = (*next)->GetComponentInChildren<T>(include);
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(Include include = Include::Active) const {
    std::vector<T*> found;
    GatherBelow(found, include);
    return found;
  }

  // For the engine: these build and take apart trees, and run no callbacks.

  /// A sleeping copy of the tree with its declared fields. References within the tree point into the copy.
  std::unique_ptr<Node> Clone() const;
  Node& Adopt(std::unique_ptr<Node> newChild);
  std::unique_ptr<Node> Detach();
  void DeleteComponent(Component& component);

 private:
  friend class LifeCycle;
  friend class Scenes;

  bool IsIncluded(Include include) const { return isSwitchedOn || include == Include::Inactive; }

  template <class T>
  void Gather(std::vector<T*>& found) const {
    for (const auto& component : ownComponents) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  template <class T>
  void GatherBelow(std::vector<T*>& found, Include include) const {
    Gather(found);
    for (const Node* below : childNodes) {
      if (below->IsIncluded(include)) below->GatherBelow(found, include);
    }
  }

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::unique_ptr<Node> CloneStructure(CopyMap& copies) const;
  void CopyFields(const Node& source, const CopyMap& copies);

  Transform place{*this};
  Node* holder = nullptr;
  std::vector<Node*> childNodes;
  std::vector<std::unique_ptr<Component>> ownComponents;
  std::string nodeName;
  std::string nodeTag;
  Layer nodeLayer;
  bool isSwitchedOn = true;
  bool isActive = false;
  bool isSceneRoot = false;
  bool isPersistent = false;
  bool isDying = false;
};

}  // namespace sv
