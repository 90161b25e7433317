#pragma once

#include <span>

#include "engine/scene/node.h"

// Work on trees of nodes. Interfaces are looked up with a node's own `GetComponent` and its relatives.
namespace sv {

/// Does nothing for null.
void SetLayerRecursively(Node* node, Layer layer);
/// Breadth first, starting with `parent` itself.
Node* FindDeepChild(Node& parent, std::string_view name);
/// Destroys every direct child that is not in the list.
void DestroyChildren(Node& holder, std::span<Node* const> excludeList = {});

template <class T>
bool HasComponent(const Node& node) {
  return node.GetComponent<T>() != nullptr;
}

/// From this node upwards, leaving out inactive ones.
template <class T>
std::vector<T*> GetInterfacesInParent(const Node& start) {
  std::vector<T*> found;
  for (const Node* node = &start; node; node = node->parent()) {
    if (node->activeInHierarchy()) std::ranges::copy(node->GetComponents<T>(), std::back_inserter(found));
  }
  return found;
}

/// Copies the declared fields of `other` onto `host`. False, with nothing copied, unless they are of one class.
bool CopyDeclaredFields(Component& host, Component& other);

/// `host` as a copy of `other`; null unless they are of one class.
template <class T>
T* GetCopyOf(Component& host, T& other) {
  return CopyDeclaredFields(host, other) ? static_cast<T*>(&host) : nullptr;
}

}  // namespace sv
