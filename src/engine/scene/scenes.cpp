/*
 * Holds the one scene tree in a global state and makes most changes to it at the end of a frame.
 * Destroy requests queue up with a due time, and a load request waits as the one pending
 * SceneLoad; EndFrame destroys what is due, then moves the load one step along. Opening a scene
 * clears the top nodes that are not persistent and adopts clones of the template's children under
 * the root. Instantiation acts at once instead: it adopts, places and then reconciles the copy.
 */
#include "engine/scene/scenes.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/scene/life_cycle.h"

namespace sv {
namespace {

template <class T>
struct Doomed {
  Ref<T> target;
  double time;
};

struct SceneState {
  Node root{""};
  std::string activeName;
  std::shared_ptr<SceneLoad> load;
  std::vector<Doomed<Node>> doomedNodes;
  std::vector<Doomed<Component>> doomedComponents;
  Event<> unloaded;
  Event<> loaded;
};

SceneState& state() { return Global<SceneState>(); }

std::string TemplatePath(std::string_view name) { return fmt::format("Scenes/{}", name); }

template <class T>
void Doom(std::vector<Doomed<T>>& list, T& target, const Node& node, float afterSeconds) {
  if (node.isTemplate()) throw std::logic_error(fmt::format("{} is a template and cannot be destroyed", node.path()));
  // Without a delay the time is 0, so the next pass takes it; 2 seconds asked at clock time 10
  // fall due at 12.
  list.push_back({target, afterSeconds > 0 ? Time::preciseTime() + afterSeconds : 0});
}

/// Each target once, however often it was doomed.
template <class T>
std::vector<T*> TakeDue(std::vector<Doomed<T>>& list) {
  std::vector<T*> due;
  const double now = Time::preciseTime();
  std::erase_if(list, [&](const Doomed<T>& doomed) {
    T* target = doomed.target.get();
    // An entry whose target is already gone is dropped whatever its time, so a later doom of the
    // same target fades out by itself.
    if (target && doomed.time > now) return false;
    if (target && std::ranges::find(due, target) == due.end()) due.push_back(target);
    return true;
  });
  return due;
}

void DestroyDue() {
  // A last callback may doom something else.
  for (bool hasDestroyedAny = true; hasDestroyedAny;) {
    const auto components = TakeDue(state().doomedComponents);
    for (Component* component : components) LifeCycle::DestroyNow(*component);
    // Gathered only after the components are destroyed, so nodes doomed by their last callbacks go
    // in this same pass.
    const auto nodes = TakeDue(state().doomedNodes);
    LifeCycle::DestroyNow(nodes);
    hasDestroyedAny = !components.empty() || !nodes.empty();
  }
}

template <class Matches>
Node* FindBelow(const Node& node, const Matches& matches) {
  for (Node* child : node.children()) {
    // An inactive child hides its whole subtree from the search.
    if (!child->activeSelf()) continue;
    if (Node* found = matches(*child) ? child : FindBelow(*child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

void Scenes::Load(std::string_view name) {
  // Starting at READY skips the reading step in EndFrame, so the next EndFrame already opens the
  // scene.
  if (const auto load = LoadAsync(name)) load->progress = SceneLoad::READY;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  if (!Exists(name)) {
    Log::Error("[Scenes] There is no scene \"{}\"", name);
    return nullptr;
  }
  // A newer request takes the place of a pending one, which EndFrame then no longer advances.
  return state().load = std::make_shared<SceneLoad>(SceneLoad{.name = std::string(name)});
}

bool Scenes::Exists(std::string_view name) { return Content::Exists(TemplatePath(name)); }

const std::string& Scenes::activeName() { return state().activeName; }

Event<>& Scenes::unloaded() { return state().unloaded; }

Event<>& Scenes::loaded() { return state().loaded; }

void Scenes::MakePersistent(Node& node) {
  node.SetParent(nullptr);
  node.isPersistent = true;
}

Node& Scenes::root() {
  Node& root = state().root;
  root.isSceneRoot = root.isActive = true;
  return root;
}

Node* Scenes::FindNode(std::string_view name) {
  return FindBelow(root(), [&](const Node& node) { return node.name() == name; });
}

Node* Scenes::FindTagged(std::string_view tag) {
  return FindBelow(root(), [&](const Node& node) { return node.tag() == tag; });
}

void Scenes::EndFrame() {
  DestroyDue();
  const auto load = state().load;
  if (!load) return;
  // A load from LoadAsync starts at 0: one EndFrame fetches the template and raises it to 0.9, and
  // a later one opens it if activation is allowed.
  if (load->progress < SceneLoad::READY) {
    Content::FindTemplate(TemplatePath(load->name));
    load->progress = SceneLoad::READY;
  } else if (load->allowActivation) {
    // Cleared before Open, so that a load requested by a callback during the opening stays pending
    // for the next frame.
    state().load.reset();
    load->progress = 1;
    load->isDone = true;
    Open(load->name);
    DestroyDue();
  }
}

void Scenes::Open(const std::string& name) {
  const Node* source = Content::FindTemplate(TemplatePath(name));
  if (!source) return;
  DestroyTopNodes(false);
  // The name changes before the event, so its handlers already read the new one. The first load
  // has no old scene and raises nothing.
  if (!std::exchange(state().activeName, name).empty()) unloaded().Raise();
  const auto scene = source->Clone();
  // Copied first, because detaching takes each node out of the clone's own list.
  const std::vector<Node*> topNodes = scene->children();
  for (Node* node : topNodes) root().Adopt(node->Detach());
  LifeCycle::Reconcile(topNodes);
  loaded().Raise();
}

void Scenes::DestroyEverything() { DestroyTopNodes(true); }

void Scenes::DestroyTopNodes(bool withPersistent) {
  // Whatever the last callbacks spawn goes too.
  while (true) {
    std::vector<Node*> nodes = root().children();
    std::erase_if(nodes, [&](const Node* node) { return node->isPersistent && !withPersistent; });
    if (nodes.empty()) return;
    LifeCycle::DestroyNow(nodes);
  }
}

Node& Instantiate(const Node& source, const Placement& placement) {
  Node& copy = (placement.parent ? *placement.parent : Scenes::root()).Adopt(source.Clone());
  // World values need the parent in place, so this follows the adoption; reconciling comes last,
  // so the copy wakes where it belongs.
  if (placement.position) copy.transform().SetPosition(*placement.position);
  if (placement.rotation) copy.transform().SetRotation(*placement.rotation);
  LifeCycle::Reconcile(copy);
  return copy;
}

Node& CreateNode(std::string name, Node* parent) { return Instantiate(Node(std::move(name)), {.parent = parent}); }

void Destroy(Node& node, float afterSeconds) { Doom(state().doomedNodes, node, node, afterSeconds); }

void Destroy(Component& component, float afterSeconds) {
  Doom(state().doomedComponents, component, component.node(), afterSeconds);
}

}  // namespace sv
