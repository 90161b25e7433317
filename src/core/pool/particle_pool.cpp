/*
 * Places copies of templates and keeps them in one list per key for reuse. The public calls look
 * up the template and pass it to PooledInstantiate, which wakes an inactive copy or makes a new
 * one, then hangs it under its parent. Objects stay listed while in use; being inactive is what
 * marks them as free.
 */
#include "core/pool/particle_pool.h"

#include "core/pool/disable_return_to_pool.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"

namespace sv {

SV_COMPONENT(ParticlePool);

namespace {

/// The newest inactive one. Destroyed ones met on the way are forgotten.
Node* FindAvailable(std::vector<Ref<Node>>& objects) {
  for (auto entry = objects.end(); entry != objects.begin();) {
    Node* object = (--entry)->get();
    if (!object) {
      // erase gives the entry after the removed one, which was already looked at, and the next
      // decrement steps to the one before. In [A, destroyed, C] with C active, the search goes
      // from C to the destroyed entry and then to A.
      entry = objects.erase(entry);
    } else if (!object->activeSelf()) {
      return object;
    }
  }
  return nullptr;
}

void Reuse(Node& object, Vec2 position, float rotation) {
  // The pose is set while the object is still inactive, so what runs on activation finds it in its
  // new place.
  object.transform().SetPose(position, rotation);
  object.SetActive(true);
  for (IPoolResettable* resettable : object.GetComponents<IPoolResettable>()) resettable->Start();
}

Node* PlayParticles(Node* object) {
  // Null from a missing template passes through, so the caller still sees the failure.
  if (auto* particles = object ? object->GetComponentInChildren<ParticleSystem>() : nullptr) particles->Play();
  return object;
}

}  // namespace

ParticlePool& ParticlePool::Instance() {
  Ref<ParticlePool>& pool = Global<Ref<ParticlePool>>();
  // The pool ends with its scene and the reference then reads as null, so the next call makes a
  // new one.
  if (!pool) pool = CreateNode("ParticlePool").AddComponent<ParticlePool>();
  return *pool;
}

Node* ParticlePool::InstantiateObject(std::string_view resourcePath, Vec2 position, float rotation, Node* parent) {
  const Node* source = Content::FindTemplate(resourcePath);
  if (source) return &Instance().PooledInstantiate(resourcePath, *source, position, rotation, parent);
  Log::Error("[ParticlePool] There is no template \"{}\"", resourcePath);
  return nullptr;
}

Node* ParticlePool::InstantiateObject(Ref<Node> source, Vec2 position, float rotation, Node* parent) {
  // The key here is the template's name, but in the other overload it is the path; the two share a
  // list only when these texts are equal.
  if (source) return &Instance().PooledInstantiate(source->name(), *source, position, rotation, parent);
  Log::Error("[ParticlePool] There is no template to place");
  return nullptr;
}

Node* ParticlePool::InstantiateParticles(std::string_view resourcePath, Vec2 position, float rotation, Node* parent) {
  return PlayParticles(InstantiateObject(resourcePath, position, rotation, parent));
}

Node* ParticlePool::InstantiateParticles(Ref<Node> source, Vec2 position, float rotation, Node* parent) {
  return PlayParticles(InstantiateObject(source, position, rotation, parent));
}

Node& ParticlePool::PooledInstantiate(std::string_view key, const Node& source, Vec2 position, float rotation,
                                      Node* parent) {
  std::vector<Ref<Node>>& objects = _pool[std::string(key)];
  Node* object = FindAvailable(objects);
  if (object) {
    Reuse(*object, position, rotation);
  } else {
    object = &Instantiate(source, {.position = position, .rotation = rotation});
    objects.emplace_back(object);
  }
  Attach(*object, parent);
  return *object;
}

void ParticlePool::Attach(Node& object, Node* parent) {
  Node* holder = parent ? parent : &node();
  // A reused object may still hang under an earlier caller's parent, so a call without a parent
  // moves it back under the pool.
  if (object.parent() != holder) object.SetParent(holder);
  if (auto* returner = parent ? object.GetComponent<DisableReturnToPool>() : nullptr) returner->parentPool = node();
}

}  // namespace sv
