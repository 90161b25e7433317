#pragma once

#include <span>
#include <vector>

namespace sv {

class Component;
class Node;

/// Runs the components' callbacks. For the engine only.
class LifeCycle {
 public:
  /// Brings a tree in line with its switches and its parent, waking and disabling as needed.
  static void Reconcile(Node& node);
  static void Reconcile(std::span<Node* const> nodes);
  static void Reconcile(Component& component);

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();

  /// All the trees are disabled, then told of their end, then freed, so their callbacks still find each other.
  static void DestroyNow(std::span<Node* const> nodes);
  static void DestroyNow(Component& component);

 private:
  static void UpdateActiveFlags(Node& node, std::vector<Component*>& affected);
  static void Enable(Component& component);
  static void Disable(Component& component);
  static bool Retire(Component& component);
};

}  // namespace sv
