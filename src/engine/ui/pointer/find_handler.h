#pragma once

#include "engine/scene/node.h"

namespace sv {

template <class Handler>
bool HasHandler(const Node& node) {
  return std::ranges::any_of(node.components(), [](const auto& component) {
    return component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
  });
}

/// The nearest node, from `start` upwards, with an enabled handler of any of these kinds. `start` may be null.
template <class... Handlers>
Node* FindHandler(Node* start) {
  Node* node = start;
  while (node && !(HasHandler<Handlers>(*node) || ...)) node = node->parent();
  return node;
}

}  // namespace sv
