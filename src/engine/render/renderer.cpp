#include "engine/render/renderer.h"

#include "engine/prelude.h"
#include "engine/render/stage.h"

namespace sv {

void Renderer::Describe(Fields& fields) {
  fields("sortingLayer", _sortingLayer);
  fields("order", _order);
  fields("masking", _masking);
}

void Renderer::OnEnable() {
  if (serial == 0) serial = ++Global<Stage>().lastSerial;
  Reseat();
  if (role == Role::Single) return;
  for (Renderer* below : node().GetComponentsInChildren<Renderer>()) {
    if (below->roster) below->Reseat();
  }
}

void Renderer::OnDisable() {
  Reseat();
  memberRoster.ForEach([](Renderer& member) { member.Reseat(); });
}

void Renderer::OnReparented() { Reseat(); }

void Renderer::OnWatchedMove() { BoundsChanged(); }

uint64_t Renderer::sortingKey() const {
  constexpr int ORDER_LIMIT = 1 << 23;
  const uint64_t order = Clamp(_order, -ORDER_LIMIT, ORDER_LIMIT - 1) + ORDER_LIMIT;
  return static_cast<uint64_t>(_sortingLayer) << 56 | order << 32 | serial;
}

void Renderer::DrawMembersOn(const Node& place, DrawList& list) {
  memberRoster.ForEach([&](Renderer& member) {
    if (&member.node() == &place) Faults::Guard(&member, [&] { member.Draw(list); });
  });
}

void Renderer::BoundsChanged() {
  isUnsettled = true;
  if (container) {
    container->OnMembersChanged();
  } else if (isResting) {
    Global<Stage>().Wake(*this);
  }
}

void Renderer::Reseat() {
  if (isResting) Global<Stage>().Wake(*this);
  isUnsettled = true;
  if (roster) std::exchange(roster, nullptr)->Remove(seat);
  if (container) std::exchange(container, nullptr)->OnMembersChanged();
  if (std::exchange(isWatching, false)) transform().Watch(false);
  if (!isActiveAndEnabled()) return;
  container = role == Role::Host ? nullptr : FindContainer();
  roster = container ? &container->memberRoster : &Global<Stage>().renderers;
  roster->Add(*this, seat);
  if (container) container->OnMembersChanged();
  if (!container || container->role == Role::Group) {
    transform().Watch(true);
    isWatching = true;
  }
}

Renderer* Renderer::FindContainer() const {
  for (const Node* place = role == Role::Single ? &node() : node().parent(); place; place = place->parent()) {
    for (const auto& component : place->components()) {
      auto* other = dynamic_cast<Renderer*>(component.get());
      if (other && other->role != Role::Single && other->isActiveAndEnabled()) return other;
    }
  }
  return nullptr;
}

}  // namespace sv
