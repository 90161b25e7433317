/*
 * Walks node trees to set layers, find names and clear children, and copies fields between
 * components through their declared field lists.
 */
#include "core/helpers/node_helpers.h"

#include "engine/prelude.h"

namespace sv {

void SetLayerRecursively(Node* node, Layer layer) {
  if (!node) return;
  node->SetLayer(layer);
  for (Node* child : node->children()) SetLayerRecursively(child, layer);
}

Node* FindDeepChild(Node& parent, std::string_view name) {
  std::vector<Node*> queue{&parent};
  // The loop uses an index because appending children may reallocate the queue and invalidate
  // iterators.
  for (size_t next = 0; next < queue.size(); ++next) {
    Node* node = queue[next];
    if (node->name() == name) return node;
    queue.insert(queue.end(), node->children().begin(), node->children().end());
  }
  return nullptr;
}

void DestroyChildren(Node& holder, std::span<Node* const> excludeList) {
  for (Node* child : holder.children()) {
    if (std::ranges::find(excludeList, child) == excludeList.end()) Destroy(*child);
  }
}

bool CopyDeclaredFields(Component& host, Component& other) {
  // `typeid` compares the dynamic types, so a derived class does not match its base. The loop
  // below needs this, as it pairs the two field lists by position.
  if (typeid(host) != typeid(other)) return false;
  const std::vector<Field> targets = Fields::Of(host).list;
  const std::vector<Field> sources = Fields::Of(other).list;
  for (size_t i = 0; i < targets.size(); ++i) targets[i].type->assign(targets[i].value, sources[i].value);
  // Called once, after the last field is assigned, so the host does not react to a half-copied
  // state.
  host.OnFieldsChanged();
  return true;
}

}  // namespace sv
