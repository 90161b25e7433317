/*
 * Builds, searches, copies and rearranges the scene tree. Children are raw pointers that their
 * parent owns; `Detach` and `Adopt` pass that ownership through a `unique_ptr`. Neither updates
 * active flags, so `SetParent` calls `LifeCycle::Reconcile` once the node is in place. Cloning
 * builds the whole structure first and copies fields afterwards.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include "engine/base/faults.h"
#include "engine/content/fields.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

namespace sv {
namespace {

void TellLive(const std::vector<Component*>& components, void (Component::*callback)()) {
  for (Component* component : components) {
    // Judged at each one's turn, as an earlier callback may have disabled a later component.
    if (component->isActiveAndEnabled()) Faults::Guard(component, [&] { (component->*callback)(); });
  }
}

}  // namespace

Node::~Node() {
  // The body runs before members are destroyed, so children go before this node's own components.
  for (const Node* owned : childNodes) delete owned;
}

void Node::SetLayer(Layer layer) {
  // Tells this node's own components; layers are not passed on to children.
  if (std::exchange(nodeLayer, layer) != layer) TellLive(GetComponents<Component>(), &Component::OnLayerChanged);
}

void Node::SetActive(bool active) {
  if (std::exchange(isSwitchedOn, active) != active) LifeCycle::Reconcile(*this);
}

void Node::SetParent(Node* newParent, Keep keep) {
  Node& next = newParent ? *newParent : Scenes::root();
  if (&next == holder) return;
  // The checks come before any change, so a refused move leaves the tree as it was.
  if (next.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot lie below itself", path()));
  if (isTemplate() || next.isTemplate()) throw std::logic_error(fmt::format("{}: a template cannot change", path()));
  // Read before the move, since `Adopt` invalidates the transform.
  const Transform::World before = place.world();
  next.Adopt(Detach());
  if (keep == Keep::World) {
    place.SetPose(before.matrix.origin, before.rotation);
    place.SetScale(before.scale);
  }
  // Taken before `Reconcile`. Components that wake or fall asleep through the move get `OnEnable`
  // or `OnDisable` instead of `OnReparented`.
  const bool staysActive = isActive && next.isActive;
  LifeCycle::Reconcile(*this);
  if (staysActive) TellLive(GetComponentsInChildren<Component>(), &Component::OnReparented);
}

int Node::siblingIndex() const {
  return holder ? static_cast<int>(std::ranges::find(holder->childNodes, this) - holder->childNodes.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!holder) return;
  std::vector<Node*>& siblings = holder->childNodes;
  std::erase(siblings, this);
  // The clamp uses the list without this node: among three siblings, index 9 becomes 2, the last
  // place.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // For "a/b" the rest starts at 2 and is "b". For "a", `min(2, 1)` gives an empty rest, which
  // finds the node itself.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Find(rest);
  if (step == "..") return holder ? holder->Find(rest) : nullptr;
  const auto found = std::ranges::find(childNodes, step, &Node::nodeName);
  return found == childNodes.end() ? nullptr : (*found)->Find(rest);
}

bool Node::IsWithin(const Node& other) const { return this == &other || (holder && holder->IsWithin(other)); }

// The topmost node decides, so a fresh clone counts as a template until it is adopted into a
// scene.
bool Node::isTemplate() const { return holder ? holder->isTemplate() : !isSceneRoot; }

std::string Node::path() const { return parent() ? fmt::format("{}/{}", parent()->path(), nodeName) : nodeName; }

Component& Node::AddComponent(const ComponentType& type) {
  Component& component = *ownComponents.emplace_back(type.create());
  // These are set after construction, so a component's constructor cannot use `node()` or
  // `transform()`; `OnCreate` can.
  component.owner = this;
  component.ownerTransform = &place;
  component.type = &type;
  if (auto* anchoring = dynamic_cast<Anchoring*>(&component)) {
    place.anchor = anchoring;
    place.Invalidate();
  }
  if (isActive) LifeCycle::Reconcile(component);
  return component;
}

// Two passes are needed because a field may refer to a node or component later in the tree, whose
// copy must be in `copies` before `Remap`.
std::unique_ptr<Node> Node::Clone() const {
  CopyMap copies;
  auto copy = CloneStructure(copies);
  copies.Seal();
  copy->CopyFields(*this, copies);
  return copy;
}

std::unique_ptr<Node> Node::CloneStructure(CopyMap& copies) const {
  auto copy = std::make_unique<Node>(nodeName);
  copies.Add(*this, *copy);
  copy->nodeTag = nodeTag;
  copy->nodeLayer = nodeLayer;
  copy->isSwitchedOn = isSwitchedOn;
  copy->place.CopyLocal(place);
  for (const auto& component : ownComponents) {
    // The copy has no holder and is inactive, so adding components wakes nothing.
    Component& twin = copy->AddComponent(*component->type);
    twin.isSwitchedOn = component->isSwitchedOn;
    copies.Add(*component, twin);
  }
  for (const Node* below : childNodes) copy->Adopt(below->CloneStructure(copies));
  return copy;
}

// Pairs components, fields and children by position, so `Describe` must list the same fields in
// the same order for source and copy.
void Node::CopyFields(const Node& source, const CopyMap& copies) {
  // Reused from call to call: a level copies tens of thousands of fields.
  static Fields from, to;
  for (size_t i = 0; i < ownComponents.size(); ++i) {
    from.list.clear();
    to.list.clear();
    source.ownComponents[i]->Describe(from);
    ownComponents[i]->Describe(to);
    for (size_t f = 0; f < to.list.size(); ++f) to.list[f].type->assign(to.list[f].value, from.list.at(f).value);
    to.Remap(copies);
  }
  // Recursion comes after the loop, when the shared lists are no longer in use.
  for (size_t i = 0; i < childNodes.size(); ++i) childNodes[i]->CopyFields(*source.childNodes[i], copies);
}

Node& Node::Adopt(std::unique_ptr<Node> newChild) {
  newChild->holder = this;
  newChild->place.Invalidate();
  return *childNodes.emplace_back(newChild.release());
}

// Needs a holder. The caller becomes the owner: dropping the result deletes the whole tree.
std::unique_ptr<Node> Node::Detach() {
  std::erase(std::exchange(holder, nullptr)->childNodes, this);
  return std::unique_ptr<Node>(this);
}

// Frees the component without callbacks; `LifeCycle::DestroyNow` retires it first.
void Node::DeleteComponent(Component& component) {
  if (dynamic_cast<Anchoring*>(&component)) {
    place.anchor = nullptr;
    place.Invalidate();
  }
  std::erase_if(ownComponents, [&](const auto& owned) { return owned.get() == &component; });
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", path(), type.name()));
}

}  // namespace sv
